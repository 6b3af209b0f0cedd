// The headless window answering each question with a typed text; an empty
// one is Enter on the proposed answer, as at the keyboard.
#pragma once

#include <deque>
#include <string>

#include "platform/headless/headless_window_system.h"

namespace testsupport {

class AnsweringWindow : public platform::HeadlessWindowSystem {
public:
    using HeadlessWindowSystem::HeadlessWindowSystem;
    std::deque<std::string> typed;
    bool runDialog(const platform::DialogRequest& request, std::string& answer) override {
        if (!typed.empty()) {
            queueAnswer(typed.front().empty() ? request.proposed : typed.front());
            typed.pop_front();
        }
        return HeadlessWindowSystem::runDialog(request, answer);
    }
};

}  // namespace testsupport

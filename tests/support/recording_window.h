// The headless window with a memory: every dialog asked and every caption
// written, for tests that check a sequence of them. (The headless window
// itself keeps only the last, so that a long run stays small.)
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_window_system.h"

namespace testsupport {

class RecordingWindowSystem : public platform::HeadlessWindowSystem {
public:
    bool runDialog(const platform::DialogRequest& request, std::string& answer) override {
        dialogs_.push_back(request);
        return HeadlessWindowSystem::runDialog(request, answer);
    }
    void setCaption(const std::string& text) override {
        captionWrites_.push_back(text);
        HeadlessWindowSystem::setCaption(text);
    }

    const std::vector<platform::DialogRequest>& dialogs() const { return dialogs_; }
    const std::vector<std::string>& captionWrites() const { return captionWrites_; }

private:
    std::vector<platform::DialogRequest> dialogs_;
    std::vector<std::string> captionWrites_;
};

}  // namespace testsupport

#include <gtest/gtest.h>

#include "dialogue/input_dialog.h"
#include "shell/program.h"

namespace {

struct LayoutCase {
    int previousEditWidth;
    int promptWidth;
    int answerLength;
    int outerWidth;
    int editWidth;
    int editLeft;
    int okLeft;
    int escLeft;
    int labelLeft;
};

TEST(DialogLayoutTest, WidthsAndLeftPositions) {
    const LayoutCase cases[] = {
        // a narrow prompt and a short answer keep the design width
        {121, 200, 4, 344, 150, 97, 58, 197, 72},
        {121, 274, 1, 344, 150, 97, 58, 197, 35},
        // a prompt wider than 274 widens the dialog to prompt + 70
        {121, 275, 1, 345, 150, 97, 58, 197, 35},
        {121, 500, 4, 570, 150, 210, 133, 347, 35},
        {121, 200, 12, 344, 180, 82, 58, 197, 72},
        // a long answer widens the dialog through the provisional edit width
        {121, 200, 20, 440, 300, 70, 90, 261, 120},
        // the previous edit width carries over: 300 stays provisional for
        // 14 characters, where a fresh dialog would take 280
        {300, 200, 14, 370, 210, 80, 66, 213, 85},
        {121, 200, 14, 350, 210, 70, 60, 201, 75},
        // a short answer after a long one shrinks the provisional width
        {300, 200, 1, 344, 150, 97, 58, 197, 72},
    };
    for (const LayoutCase& c : cases) {
        ResetProgramState();
        Dialog.editWidth = c.previousEditWidth;
        const platform::DialogLayout layout = ComputeDialogLayout(c.promptWidth, c.answerLength);
        SCOPED_TRACE(testing::Message() << "prompt " << c.promptWidth << ", answer "
                                        << c.answerLength << ", previous edit "
                                        << c.previousEditWidth);
        EXPECT_EQ(layout.outerWidth, c.outerWidth);
        EXPECT_EQ(layout.editWidth, c.editWidth);
        EXPECT_EQ(layout.editLeft, c.editLeft);
        EXPECT_EQ(layout.okLeft, c.okLeft);
        EXPECT_EQ(layout.escLeft, c.escLeft);
        EXPECT_EQ(layout.labelWidth, c.promptWidth);
        EXPECT_EQ(layout.labelLeft, c.labelLeft);
        EXPECT_EQ(Dialog.editWidth, c.editWidth);
    }
}

TEST(DialogLayoutTest, EachCallStartsFromTheEditWidthTheLastOneLeft) {
    ResetProgramState();
    ComputeDialogLayout(200, 20);
    EXPECT_EQ(ComputeDialogLayout(200, 14).outerWidth, 370);
    EXPECT_EQ(ComputeDialogLayout(200, 14).outerWidth, 350);  // 210 left by the call before
}

}  // namespace

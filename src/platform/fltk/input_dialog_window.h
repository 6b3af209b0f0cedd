// The modal input dialog TEingabeDialog: a prompt with its hint line, an edit
// field holding the proposed answer, the line that says why an answer was
// refused, "OK" (Enter) and "Abbruch" (Esc).
#pragma once

#include <memory>
#include <string>

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include "platform/window_system.h"

class Fl_Box;
class Fl_Input;

namespace platform {

class TGrundfenster;

// A button with a picture left of its caption, both centred together with a
// small gap between them.
class PictureButton : public Fl_Button {
public:
    PictureButton(int x, int y, int w, int h, const char* caption);
    void draw() override;
};

// The button that Enter presses, framed like a dialog's default button.
class DefaultButton : public PictureButton {
public:
    using PictureButton::PictureButton;
    int handle(int event) override;
    void draw() override;
};

class TEingabeDialog : public Fl_Double_Window {
public:
    TEingabeDialog();
    ~TEingabeDialog() override;

    // Shows the dialog centred over `owner` and runs its loop until the user
    // answers; false when cancelled.
    bool ask(const DialogRequest& request, TGrundfenster& owner, std::string& answer);

    int handle(int event) override;

private:
    enum class Result { Open, Confirmed, Cancelled };

    void applyLayout(const DialogLayout& layout);
    void Naechster();
    void close(Result result);
    static void OnOk(Fl_Widget*, void* dialog);
    static void OnCancel(Fl_Widget*, void* dialog);

    Fl_Box* Label1;
    Fl_Box* Hint;
    Fl_Input* Edit;
    Fl_Box* Refusal;
    DefaultButton* OKBtn;
    PictureButton* EscBtn;
    std::unique_ptr<Fl_RGB_Image> okPicture_;
    std::unique_ptr<Fl_RGB_Image> escPicture_;
    std::string captionUtf8_;
    std::string promptUtf8_;
    std::string hintUtf8_;
    std::string refusalUtf8_;
    Result result_ = Result::Open;
    bool minimised_ = false;
};

}  // namespace platform

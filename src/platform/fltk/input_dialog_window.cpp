#include "platform/fltk/input_dialog_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include "platform/fltk/button_pictures.h"
#include "platform/fltk/main_window.h"
#include "platform/fltk/x11_focus.h"
#include "base/text_encoding.h"

namespace platform {

namespace {

// The form's font "MS Sans Serif", bold, in the face the program measures the
// prompt with (DejaVu Sans Bold, see canvas_text.cpp): the label it centres
// must come out as wide as measured. FLTK's own sans face is whatever
// fontconfig prefers. Sizes are pixels.
constexpr Fl_Font FormFont = FL_FREE_FONT;
constexpr const char* FormFontName = "BDejaVu Sans";  // "B": bold
// The hint's face, the form's without bold, as the program measures it.
constexpr Fl_Font HintFont = FL_FREE_FONT + 1;
constexpr const char* HintFontName = " DejaVu Sans";  // " ": regular
constexpr int FormFontSize = 11;
constexpr int PromptFontSize = 15;
// The hint is quiet beside the prompt; the refusal stands out, dark red.
constexpr Fl_Color HintColour = 0x55555500;
constexpr Fl_Color RefusalColour = 0xA0000000;

// The frame of a dialog around its client area: the program's dialog widths
// are outer widths (344 around a client area of 336).
constexpr int FrameWidth = 8;

std::unique_ptr<Fl_RGB_Image> ToImage(const RgbaPicture& picture) {
    // Fl_RGB_Image keeps a pointer to its pixels: give it its own copy.
    auto* bytes = new uchar[picture.bytes.size()];
    std::copy(picture.bytes.begin(), picture.bytes.end(), bytes);
    auto image = std::make_unique<Fl_RGB_Image>(bytes, picture.width, picture.height, 4);
    image->alloc_array = 1;
    return image;
}

// FLTK reads "@" in a label as the start of a symbol; "@@" is a plain "@".
std::string LiteralLabel(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '@') out += '@';
    }
    return out;
}

constexpr int PictureGap = 4;

void StyleNote(Fl_Box& note, Fl_Font font, Fl_Color colour) {
    note.labelfont(font);
    note.labelsize(FormFontSize);
    note.labelcolor(colour);
    note.align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
}

void StyleButton(Fl_Button& button, Fl_Image* picture) {
    button.labelfont(FormFont);
    button.labelsize(FormFontSize);
    button.image(picture);
}

}  // namespace

PictureButton::PictureButton(int x, int y, int w, int h, const char* caption)
    : Fl_Button(x, y, w, h, caption) {}

void PictureButton::draw() {
    draw_box(value() ? down_box() : box(), color());
    fl_font(labelfont(), labelsize());
    const int textWidth = static_cast<int>(fl_width(label()));
    const int pictureWidth = image() != nullptr ? image()->w() + PictureGap : 0;
    const int left = x() + (w() - pictureWidth - textWidth) / 2;
    if (image() != nullptr) image()->draw(left, y() + (h() - image()->h()) / 2);
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_draw(label(), left + pictureWidth, y(), textWidth, h(), FL_ALIGN_LEFT, nullptr, 0);
    if (Fl::focus() == this) draw_focus();
}

int DefaultButton::handle(int event) {
    if (event == FL_SHORTCUT && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        simulate_key_action();
        do_callback();
        return 1;
    }
    return Fl_Button::handle(event);
}

void DefaultButton::draw() {
    PictureButton::draw();
    fl_rect(x(), y(), w(), h(), FL_BLACK);
}

TEingabeDialog::TEingabeDialog()
    : Fl_Double_Window(344, 167, "Eingabe"),
      Label1(new Fl_Box(0, 24, 104, 16, "String-Eingabe")),
      Hint(new Fl_Box(0, 44, 0, 15)),
      Edit(new Fl_Input(108, 65, 121, 21)),
      Refusal(new Fl_Box(0, 89, 0, 15)),
      OKBtn(new DefaultButton(56, 108, 81, 29, "OK")),
      EscBtn(new PictureButton(208, 108, 89, 29, "Abbruch")),
      okPicture_(ToImage(CheckMarkPicture())),
      escPicture_(ToImage(ProhibitionPicture())) {
    end();
    Fl::set_font(FormFont, FormFontName);
    Fl::set_font(HintFont, HintFontName);
    color(FL_WHITE);
    xclass("sternkarte");
    set_modal();
    callback(OnCancel, this);  // Esc and the close box
    Label1->labelfont(FormFont);
    Label1->labelsize(PromptFontSize);
    Label1->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
    StyleNote(*Hint, HintFont, HintColour);
    StyleNote(*Refusal, FormFont, RefusalColour);
    Edit->textfont(FormFont);
    Edit->textsize(FormFontSize);
    Edit->value("Eingabestring");
    StyleButton(*OKBtn, okPicture_.get());
    OKBtn->callback(OnOk, this);
    StyleButton(*EscBtn, escPicture_.get());
    EscBtn->shortcut(FL_Escape);
    EscBtn->tooltip("Abbruch des Programmes");
    EscBtn->callback(OnCancel, this);
}

// The widgets go with the window; it must not be shown then, or FLTK keeps
// the keyboard focus on a widget that no longer exists.
TEingabeDialog::~TEingabeDialog() { hide(); }

// Fixed size: minimum and maximum are the same, so a window manager offers no
// resizing.
void TEingabeDialog::applyLayout(const DialogLayout& l) {
    const int clientWidth = l.outerWidth - FrameWidth;
    size(clientWidth, l.clientHeight);
    size_range(clientWidth, l.clientHeight, clientWidth, l.clientHeight);
    Label1->resize(l.labelLeft, l.labelTop, l.labelWidth, l.labelHeight);
    Hint->resize(l.hintLeft, l.hintTop, l.hintWidth, l.hintHeight);
    Refusal->resize(l.refusalLeft, l.refusalTop, l.refusalWidth, l.refusalHeight);
    Edit->resize(l.editLeft, l.editTop, l.editWidth, l.editHeight);
    OKBtn->resize(l.okLeft, l.okTop, l.okWidth, l.okHeight);
    EscBtn->resize(l.escLeft, l.escTop, l.escWidth, l.escHeight);
}

// On activation: the edit field takes the keyboard and its whole text is
// selected, so typing replaces the proposed answer. The selection must follow
// take_focus, which moves the cursor itself.
void TEingabeDialog::Naechster() {
    Edit->take_focus();
    Edit->position(Edit->size(), 0);
}

bool TEingabeDialog::ask(const DialogRequest& request, TGrundfenster& owner, std::string& answer) {
    applyLayout(request.layout);
    captionUtf8_ = Windows1252ToUtf8(request.caption);
    label(captionUtf8_.c_str());
    promptUtf8_ = LiteralLabel(Windows1252ToUtf8(request.prompt));
    Label1->label(promptUtf8_.c_str());
    hintUtf8_ = LiteralLabel(Windows1252ToUtf8(request.hint));
    Hint->label(hintUtf8_.c_str());
    refusalUtf8_ = LiteralLabel(Windows1252ToUtf8(request.refusal));
    Refusal->label(refusalUtf8_.c_str());
    Edit->value(Windows1252ToUtf8(request.proposed).c_str());
    // The outer frame centred over the owner's client area puts the client
    // area, inside the frame's left half, in the middle as well.
    const int outerWidth = request.layout.outerWidth;
    position(owner.x() + (owner.w() - outerWidth) / 2 + FrameWidth / 2,
             owner.y() + (owner.h() - h()) / 2);

    result_ = Result::Open;
    show();
    MakeDialogFrame(*this, owner);
    Naechster();
    while (result_ == Result::Open && shown()) {
        Fl::wait();
        // A window manager that offers to minimise the dialog anyway (openbox
        // ignores the request for no such button) would leave the user
        // before a blank screen with nothing to answer: show it again.
        if (minimised_ && result_ == Result::Open && shown()) {
            show();
            Naechster();
        }
        minimised_ = false;
    }
    hide();
    owner.reclaimKeyboard();
    if (result_ != Result::Confirmed) return false;
    answer = Utf8ToWindows1252(Edit->value());
    return true;
}

int TEingabeDialog::handle(int event) {
    // FL_HIDE while open: the window manager unmapped the dialog.
    if (event == FL_HIDE && result_ == Result::Open) minimised_ = true;
    return Fl_Double_Window::handle(event);
}

void TEingabeDialog::close(Result result) {
    result_ = result;
    hide();
}

void TEingabeDialog::OnOk(Fl_Widget*, void* dialog) {
    static_cast<TEingabeDialog*>(dialog)->close(Result::Confirmed);
}

void TEingabeDialog::OnCancel(Fl_Widget*, void* dialog) {
    static_cast<TEingabeDialog*>(dialog)->close(Result::Cancelled);
}

}  // namespace platform

/*
 * Sets the starting state of the main window by writing fixed places, colours, fonts and
 * translated captions straight into a game::Form1. ApplyDesign runs the steps in order: it
 * registers the compiled-in pictures, designs the form, boxes, labels, buttons and menus, then
 * hands the controls and the timer to the form. Texts and language-dependent pictures are looked
 * up during that run and not again here, so the language must be settled before it. No event
 * handler is attached here.
 */
#include "app/Form1Design.h"

#include <QtGlobal>

#include "game/Places.h"
#include "game/Texts.h"
#include "platform/forms/qt/PictureImages.h"

// The design's pictures are compiled into the library; a static library must
// register them before the first use.
static void RegisterDesignPictures()
{
    // The static's initialiser runs once, however often this is called. Q_INIT_RESOURCE declares a
    // function that must belong to the global namespace, so this stays outside namespace app.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace app {
namespace {

using forms::Alignment;
using forms::Font;

// Colours are 0x00BBGGRR, with red in the lowest byte: 0x0000FFFF is full red and green without
// blue, hence yellow, and 0x000000FF is pure red.
constexpr forms::Color kButtonFace = 0x0000FFFF;  // yellow
constexpr forms::Color kMagenta = 0x00FF00FF;
constexpr forms::Color kBlack = 0x00000000;
constexpr forms::Color kPaleYellow = 0x0080FFFF;
constexpr forms::Color kRed = 0x000000FF;
constexpr forms::Color kPurple = 0x00C000C0;
constexpr forms::Color kPaleGreen = 0x00C0FFC0;

const char* const kBlankPointer = ":/design/blank-pointer.ico";
// The stage badges carry words, so each language has its own pictures.
const char* const kBeginnerBadge = SORATOPI_TEXT("soratopi", ":/design/stage-beginner.bmp");
// The constant holds the untranslated path; game::Translated looks up the language's own when the
// picture is loaded.
const char* const kAdvancedBadge = SORATOPI_TEXT("soratopi", ":/design/stage-advanced.bmp");
// The attempt number stands centred in its label, as the design has it; a
// language whose word after it joins the number ("2nd try") sets it "right",
// against that word.
const char* const kAttemptNumberPlace = SORATOPI_TEXT("soratopi", "centre");
// So does the logo, which spells the game's name.
const char* const kLogo = SORATOPI_TEXT("soratopi", ":/design/logo.bmp");

void DesignLabel(forms::Label& label, float left, float top, float width, float height, forms::Color color,
                 Font font, Alignment alignment, bool autoSize, bool visible, const std::string& caption)
{
    label.setBounds(left, top, width, height);
    label.setForeColor(color);
    label.setFont(font);
    label.setAlignment(alignment);
    label.setAutoSize(autoSize);
    label.setCaption(caption);
    label.setVisible(visible);
}

// The buttons share one row: top 352 and height 30 are fixed here, and callers give only the left
// edge and the width. CmdHyoji at 48 with width 63 ends at 111, and CmdJido starts at 128.
void DesignButton(forms::CommandButton& button, float left, float width, double pointSize, bool visible,
                  bool enabled, const std::string& caption)
{
    button.setBounds(left, 352, width, 30);
    button.setBackColor(kButtonFace);
    button.setFont(Font{pointSize, true, false});
    button.setCaption(caption);
    button.setVisible(visible);
    button.setEnabled(enabled);
}

void DesignForm(game::Form1& w)
{
    w.form.caption = game::Translated(game::texts::kWindowCaption);
    w.form.backColor = 0x00FFFFC0;
    w.form.picture = forms::LoadPicture(":/design/background.jpg");
    w.form.icon = forms::LoadPicture(":/design/window-icon.ico");
    w.form.setMousePointer(forms::kDefaultPointer);
    w.form.setMouseIcon(forms::LoadPicture(kBlankPointer));
}

void DesignPictureBoxes(game::Form1& w)
{
    const forms::Picture blank = forms::LoadPicture(kBlankPointer);
    w.Pic1.setBounds(19, 52, 282, 282);
    w.Pic1.setBackColor(0x00E0E0E0);
    w.Pic1.setBorderStyle(1);
    w.Pic1.setMouseIcon(blank);
    w.Pic1.setMousePointer(forms::kDefaultPointer);
    for (int n = 0; n < game::kPieces; ++n) {
        forms::PictureBox& box = w.Pic2(n);
        // The design lays them out in the tray; the board set-up replaces every place.
        const game::Point place = game::TrayPosition(n, game::kFullCell, game::kFullCell);
        box.setBounds(place.x, place.y, game::kFullCell, game::kFullCell);
        // Hidden at first: the box has been given no picture yet.
        box.setVisible(false);
        if (n > 0) box.setMouseIcon(blank);
    }
    w.PicClear.setBounds(312, 112, 322, 200);
    w.PicClear.setBackColor(0x000000FF);
    w.PicClear.setVisible(false);
    // The logo starts at 304 while PicClear reaches down to 112 + 200 = 312, so the two overlap by
    // 8 when both are shown.
    w.PicRogo.setBounds(424, 304, 200, 43);
    w.PicRogo.setPicture(forms::LoadPicture(game::Translated(kLogo)));
    w.PicRogo.setVisible(false);
}

void DesignImagesAndLabels(game::Form1& w)
{
    w.ImgShokyu.setBounds(24, 8, 70, 36);
    w.ImgShokyu.setPicture(forms::LoadPicture(game::Translated(kBeginnerBadge)));
    // Same corner as the beginner badge, so the two are meant to take turns; this one starts
    // hidden.
    w.ImgJokyu.setBounds(24, 8, 70, 40);
    w.ImgJokyu.setPicture(forms::LoadPicture(game::Translated(kAdvancedBadge)));
    w.ImgJokyu.setVisible(false);

    const Font counter{15.75, true, true};
    // Only the exact word "right" moves the number; any other translation, or none, leaves it
    // centred.
    const Alignment numberPlace = game::Translated(kAttemptNumberPlace) == "right" ? Alignment::Right : Alignment::Center;
    // Label9 ends at 88 + 55 = 143 and Label8 starts at 144, so a right-aligned number stands
    // directly against the word after it. Auto-size is off here to keep the full 55 for the
    // alignment to work in.
    DesignLabel(w.Label9, 88, 17, 55, 21, kMagenta, counter, numberPlace, false, true, "");
    DesignLabel(w.Label8, 144, 16, 45, 21, kBlack, Font{15.75, true, false}, Alignment::Left, true, true,
                game::Translated(game::texts::kAttemptSuffix));
    DesignLabel(w.Label7, 456, 16, 47, 29, kMagenta, counter, Alignment::Center, false, true, " ");
    // Spans 416 to 566 on the same line as Label7, which takes 456 to 503 inside it; moving one
    // means checking the other.
    DesignLabel(w.Label5, 416, 16, 150, 21, kPaleYellow, Font{15.75, true, false}, Alignment::Left, true, false,
                game::Translated(game::texts::kRemainingPanels));
    DesignLabel(w.Label4, 344, 139, 188, 33, kRed, Font{24, true, true}, Alignment::Center, true, false,
                game::Translated(game::texts::kBeginnerStage));
    // Starts hidden with its own name as caption, so a real text has to be set before it is shown.
    DesignLabel(w.Label2, 400, 80, 87, 29, kPurple, Font{21.75, true, true}, Alignment::Left, true, false, "Label2");
    DesignLabel(w.Label1, 328, 48, 192, 24, kPaleGreen, Font{18, false, false}, Alignment::Center, true, false,
                game::Translated(game::texts::kRateHeading));
    w.Label1.setWordWrap(true);
}

void DesignButtons(game::Form1& w)
{
    // CmdStart alone is both visible and enabled at first. CmdHyoji and CmdJido show but cannot be
    // pressed yet; CmdMoitido and CmdEnd are enabled but hidden, so making them visible is enough
    // to offer them.
    DesignButton(w.CmdHyoji, 48, 63, 12, true, false, game::Translated(game::texts::kShow));
    DesignButton(w.CmdJido, 128, 63, 12, true, false, game::Translated(game::texts::kAuto));
    DesignButton(w.CmdStart, 296, 63, 8.25, true, true, game::Translated(game::texts::kLoadPicture));
    DesignButton(w.CmdMoitido, 376, 63, 8.25, false, true, game::Translated(game::texts::kOnceMore));
    DesignButton(w.CmdEnd, 472, 63, 12, false, true, game::Translated(game::texts::kQuit));
    w.Timer1.setInterval(200);
    w.Timer1.setEnabled(false);
}

// Tab order first, then the windowless controls and the hidden boxes.
void RegisterControls(game::Form1& w)
{
    // The element type is spelled out because the pointers are of different control types, from
    // which a bare braced list could not deduce a common one.
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &w.CmdHyoji, &w.CmdJido, &w.CmdMoitido, &w.CmdEnd, &w.CmdStart, &w.Pic1, &w.PicRogo, &w.PicClear,
             &w.ImgShokyu, &w.ImgJokyu, &w.Label9, &w.Label8, &w.Label7, &w.Label5, &w.Label4, &w.Label2,
             &w.Label1}) {
        w.form.addControl(*control);
    }
    for (int n = 0; n < game::kPieces; ++n) w.form.addControl(w.Pic2(n));
    w.form.addTimer(w.Timer1);
}

}  // namespace

// ApplyDesign already calls this. A form that has been through it should not be passed again, as
// every addItem and addMenu would run a second time.
void DesignMenus(game::Form1& w)
{
    w.MnuGame.addItem(w.MnuMoitido);
    w.MnuGame.addItem(w.MnuBetu);
    w.MnuGame.addItem(w.Separator);
    w.MnuGame.addItem(w.MnuEnd);
    w.MnuBGM.addItem(w.MnuBGMON);
    w.MnuBGM.addItem(w.MnuBGMOFF);
    w.MnuBGM.addItem(w.MnuBar);
    w.MnuBGM.addItem(w.MnuSentaku);
    // Only the music's two entries carry a check mark; the rest are plain commands.
    w.MnuBGMON.setCheckable(true);
    w.MnuBGMOFF.setCheckable(true);
    // The two marks start as opposites, with the music shown as on. Nothing here ties them
    // together, so code that changes one must change the other.
    w.MnuBGMON.setChecked(true);
    w.MnuBGMOFF.setChecked(false);
    // Keys beyond the design, for play without a mouse; F10 opens the first menu.
    w.MnuHelp.setShortcut("F1");
    w.MnuBetu.setShortcut("Ctrl+O");
    w.MnuEnd.setShortcut("Ctrl+Q");
    w.form.addMenu(w.MnuGame);
    w.form.addMenu(w.MnuBGM);
    w.form.addMenu(w.MnuHelp);
}

void ApplyDesign(game::Form1& w)
{
    // Comes first because the LoadPicture calls below read ":/design/" paths, which exist only
    // once the resource is registered.
    RegisterDesignPictures();
    DesignForm(w);
    DesignPictureBoxes(w);
    DesignImagesAndLabels(w);
    DesignButtons(w);
    DesignMenus(w);
    RegisterControls(w);
    w.CommonDialog1.setDialogTitle(game::Translated(game::texts::kPictureDialogTitle));
    w.CommonDialog1.setFilter(game::Translated(game::texts::kPictureFilter));
}

}  // namespace app

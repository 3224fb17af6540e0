#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/BoardGeometry.h"
#include "game/ResultText.h"
#include "platform/forms/qt/ControlRect.h"
#include "platform/forms/qt/Fonts.h"
#include "platform/forms/qt/LabelLayout.h"
#include "platform/forms/qt/PictureImages.h"
#include "tests/support/DesignedForm1.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/GameSession.h"

namespace {

using testing_support::GameSession;

// Kana, kanji and the full-width forms: what English must not show.
bool HasJapanese(const std::string& text)
{
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return QString::fromStdString(text).contains(japanese);
}

QPoint Centre(game::Point origin, const game::GameState& s)
{
    return QPoint(static_cast<int>(origin.x) + s.CellWidth / 2, static_cast<int>(origin.y) + s.CellHeight / 2);
}

// Every text the window shows now: its title, the menus, the visible buttons and labels.
std::vector<std::string> VisibleTexts(const game::Form1& w)
{
    std::vector<std::string> texts{w.form.caption};
    for (const forms::MenuItem* menu : w.form.menus()) {
        texts.push_back(menu->caption());
        for (const forms::MenuItem* item : menu->items()) texts.push_back(item->caption());
    }
    for (const forms::Control* control : w.form.controls()) {
        const bool text = control->kind() == forms::ControlKind::Label
                          || control->kind() == forms::ControlKind::CommandButton;
        if (text && control->visible()) texts.push_back(control->caption());
    }
    return texts;
}

// A button's caption, wrapped as the button draws it, stays inside the button.
void ExpectButtonTextFits(const forms::CommandButton& button)
{
    const QRect inside = forms::ControlRect(button).adjusted(2, 2, -2, -2);
    const QFontMetrics metrics(forms::ToQFont(button.font()));
    const QRect text = metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap,
                                            QString::fromStdString(button.caption()));
    EXPECT_TRUE(inside.contains(text)) << button.name() << " \"" << button.caption() << "\" needs " << text.width()
                                       << " × " << text.height();
}

// A label's text stays on the window, and inside the label when the label keeps its size.
void ExpectLabelTextFits(const forms::Label& label)
{
    const QRect design = forms::ControlRect(label);
    const QRect shown = forms::LabelRect(label, design);
    EXPECT_TRUE(QRect(0, 0, 634, 404).contains(shown)) << label.name() << " \"" << label.caption() << "\"";
    if (label.autoSize()) return;
    const QFontMetrics metrics(forms::ToQFont(label.font()));
    EXPECT_LE(metrics.horizontalAdvance(forms::LabelText(label)), design.width()) << label.name();
}

void ExpectEnglishThatFits(const game::Form1& w, const char* when)
{
    SCOPED_TRACE(when);
    for (const std::string& text : VisibleTexts(w)) EXPECT_FALSE(HasJapanese(text)) << text;
    for (const forms::Control* control : w.form.controls()) {
        if (!control->visible()) continue;
        if (const auto* button = dynamic_cast<const forms::CommandButton*>(control)) ExpectButtonTextFits(*button);
        if (const auto* label = dynamic_cast<const forms::Label*>(control)) ExpectLabelTextFits(*label);
    }
}

// A beginner round played to its result on a desktop that speaks English:
// every text on screen is English and fits where the Japanese one stands.
TEST(PlayInEnglish, aRoundToItsResultShowsOnlyEnglishThatFits)
{
    const testing_support::GameLanguage english(app::Language::English);
    GameSession session;
    game::Form1& w = session.w();
    game::GameState& s = session.s();

    session.thenDo([&] {
        ExpectEnglishThatFits(w, "at the start");
        EXPECT_EQ(session.game().view().windowTitle(), QStringLiteral("Soratopi"));
        EXPECT_EQ(*forms::ImageOf(w.ImgShokyu.picture()), *forms::ImageOf(forms::LoadPicture(":/design/stage-beginner-en.bmp")))
            << "the stage badge in English";
        EXPECT_EQ(*forms::ImageOf(w.ImgJokyu.picture()), *forms::ImageOf(forms::LoadPicture(":/design/stage-advanced-en.bmp")));
        // Every piece one cell on: none in its own cell, the furthest miss.
        for (int n = 0; n < 16; ++n) {
            const game::Point cell = game::CellOrigin((n + 1) % 16, w.Pic1, s.CellWidth, s.CellHeight);
            session.drag(Centre(game::TrayPosition(n, s.CellWidth, s.CellHeight), s), Centre(cell, s));
            if (n == 0) ExpectEnglishThatFits(w, "while playing");
        }
        ASSERT_EQ(s.PlacedCount, 16);
        session.click(w.CmdHyoji);
    });
    session.then([] { return true; });
    session.thenDo([&] {
        EXPECT_EQ(w.Label2.caption(), " 0/16 = 0%") << "the score keeps its numbers";
        EXPECT_EQ(w.Label4.caption(), "Not enough\reffort!!");
        ExpectEnglishThatFits(w, "at the result");
        session.click(w.CmdMoitido);
    });
    session.thenDo([&] {
        EXPECT_EQ(w.Label9.caption() + " " + w.Label8.caption(), " 2 tries");
        ExpectEnglishThatFits(w, "at the second try");
    });
    session.run();
}

// The captions the game gives a button or a message label in the states a
// round does not reach (the advanced stage's answer, the game clear), in
// English, each where the game shows it.
TEST(PlayInEnglish, everyCaptionTheGameGivesFitsItsControl)
{
    namespace texts = game::texts;
    const testing_support::GameLanguage english(app::Language::English);
    testing_support::DesignedForm1 w;
    const std::pair<forms::CommandButton*, std::vector<const char*>> buttons[] = {
        {&w.CmdStart, {texts::kLoadPicture, texts::kShowAnswer, texts::kAnotherPicture}},
        {&w.CmdMoitido, {texts::kOnceMore, texts::kSamePictureAgain}},
        {&w.CmdHyoji, {texts::kShow}},
        {&w.CmdJido, {texts::kAuto}},
        {&w.CmdEnd, {texts::kQuit}},
    };
    for (const auto& [button, captions] : buttons) {
        for (const char* caption : captions) {
            button->setCaption(game::Translated(caption));
            EXPECT_FALSE(HasJapanese(button->caption())) << button->caption();
            ExpectButtonTextFits(*button);
        }
    }
    w.Label4.setFontSize(20);  // as the result shows its message
    for (const int right : {0, 5, 9, 13}) {
        w.Label4.setCaption(game::FailureMessage(right));
        EXPECT_FALSE(HasJapanese(w.Label4.caption())) << w.Label4.caption();
        ExpectLabelTextFits(w.Label4);
    }
    w.Label2.setCaption(game::ScoreText(13));
    ExpectLabelTextFits(w.Label2);
}

}  // namespace

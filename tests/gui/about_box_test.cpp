// «О программе» in «Помощь»: what it tells, in both languages.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include "gui_support.h"
#include "i18n/language.h"
#include "qt/about_box.h"

namespace kvadrilon::testing {
namespace {

// Opens the about box through its menu action and checks the text a player would see, first in
// Russian and then in English. The fixture's recorded answers stand in for the user and keep each
// box's title and text. A helper passes the text to the test and leaves the caption and title in
// the fixture, so it has to run before those are compared.
class AboutBoxTest : public ::testing::Test, public WindowFixture {
protected:
    // The language is shared by the whole program, so it is put back even when a test fails; later
    // tests expect Russian texts.
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }

    // Opens the box from the menu, as a player does; its text, or nothing.
    std::optional<QString> OpenFromTheMenu() {
        auto* help = Child<QMenu>("N2");
        QAction* about = help ? help->findChild<QAction*>(QStringLiteral("About")) : nullptr;
        if (!about || !help->actions().contains(about)) return std::nullopt;
        caption = Caption(about->text());
        // Emptying the record first makes the count below refer to this trigger alone: exactly one
        // box must come up, neither none nor two.
        answers.boxes.clear();
        about->trigger();
        if (answers.boxes.size() != 1) return std::nullopt;
        title = answers.boxes[0].title;
        return answers.boxes[0].text;
    }

    // The caption is set before the box opens and the title only once a single box has been
    // recorded, so both are meaningful only after a successful opening.
    QString caption, title;
};

TEST_F(AboutBoxTest, NamesTheProgramItsVersionLicenceAndQt) {
    const std::optional<QString> text = OpenFromTheMenu();
    ASSERT_TRUE(text);
    EXPECT_EQ(caption, QStringLiteral("О программе"));
    EXPECT_EQ(title, QStringLiteral("О программе"));
    for (const QString& part :
         {QStringLiteral("Квадрилон"), QStringLiteral("Версия " KV_PROJECT_VERSION), QStringLiteral("GNU GPL версии 3"),
          QStringLiteral("Qt ") + QString::fromLatin1(qVersion())})
        EXPECT_TRUE(text->contains(part)) << part.toStdString() << " in " << text->toStdString();
}

TEST_F(AboutBoxTest, SpeaksEnglishInTheEnglishInterface) {
    i18n::SetLanguage(i18n::Language::English);
    QCoreApplication::processEvents();  // the window retranslates itself on the LanguageChange event
    const std::optional<QString> text = OpenFromTheMenu();
    ASSERT_TRUE(text);
    EXPECT_EQ(caption, QStringLiteral("About"));
    EXPECT_EQ(title, QStringLiteral("About"));
    // The range is the Unicode Cyrillic block, so a single untranslated letter anywhere in the
    // text fails the test.
    EXPECT_FALSE(text->contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")))) << text->toStdString();
    for (const char* part : {"Kvadrilon", "Version " KV_PROJECT_VERSION, "GNU GPL version 3"})
        EXPECT_TRUE(text->contains(QLatin1String(part))) << part;
}

}  // namespace
}  // namespace kvadrilon::testing

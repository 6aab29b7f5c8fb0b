/*
 * Tests app::LineEditState, the widget-free rules behind the name editor. The state holds a text,
 * a marker index and a green flag judged when the marker is set. remove and insert change the text
 * only while green and never move the marker. The cases fix which characters are green and how
 * runs of spaces and punctuation shrink. They also check that spaces are added next to the marked
 * character and that the text stops growing at 80 characters.
 */
#include "app/lineeditrules.h"

#include <gtest/gtest.h>

namespace {

// The start of a name of 36 characters, then a space and a word at characters 38 to 43.
const QByteArray kBeforeWord = "Distribuidora Comercial de la Region";

struct EditCase {
    const char *name;
    QByteArray text;
    int marker;
    const char *presses; // "-" Quitar, "+" Agregar, in order
    bool greenBefore;
    QByteArray expected;
};

void PrintTo(const EditCase &c, std::ostream *out) { *out << c.name; }

class LineEdit : public testing::TestWithParam<EditCase> {};

TEST_P(LineEdit, EditsOnlyWhileGreen)
{
    const EditCase &c = GetParam();
    // The constructor judges the colour from the character at the given marker.
    app::LineEditState state(c.text, c.marker);
    EXPECT_EQ(state.green(), c.greenBefore);
    for (const char *press = c.presses; *press; ++press)
        *press == '-' ? state.remove() : state.insert();
    EXPECT_EQ(state.text(), c.expected);
    EXPECT_EQ(state.green(), c.greenBefore) << "the colour is judged only when the marker moves";
    EXPECT_EQ(state.marker(), c.marker);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEdit,
    testing::Values(
        EditCase{"SpaceBeforeLetterStays", "ab cd", 2, "-", true, "ab cd"},
        EditCase{"FirstOfTwoSpacesGoes", "ab  cd", 2, "-", true, "ab cd"},
        EditCase{"RunOfSpacesShrinksToOne", "ab    cd", 2, "-----", true, "ab cd"},
        EditCase{"CommaRemoved", "ab,cd", 2, "-", true, "abcd"},
        EditCase{"PeriodRemoved", "ab. cd", 2, "-", true, "ab cd"},
        EditCase{"SpaceAfterComma", "ab,cd", 2, "+", true, "ab, cd"},
        EditCase{"SpaceAfterSpace", "ab cd", 2, "++", true, "ab   cd"},
        EditCase{"LetterIsRed", "ab  cd", 1, "-+", false, "ab  cd"},
        EditCase{"OtherPunctuationIsRed", "ab;  cd", 2, "-+", false, "ab;  cd"},
        EditCase{"BeyondTheTextIsRed", QByteArray(50, ' '), 60, "-+", false, QByteArray(50, ' ')},
        EditCase{"EightyIsFull", QByteArray(79, 'a') + " ", 79, "+", true, QByteArray(79, 'a') + " "},
        EditCase{"SeventyNineTakesOneMore", QByteArray(78, 'a') + " ", 78, "++", true, QByteArray(78, 'a') + "  "},
        EditCase{"GreenStaysAfterRemovingAPeriod", "ab.c d", 2, "--", true, "ab d"},
        EditCase{"GreenStaysButLetterBeforeLetterStays", "ab.cd", 2, "--", true, "abcd"},
        EditCase{"WordPushedOntoLineTwo", kBeforeWord + " ciudad", 36, "+++", true, kBeforeWord + "    ciudad"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(LineEdit, PushedWordStartsLineTwo)
{
    // The marker sits on the space at index 36; three inserts push "ciudad" from index 37 to 40.
    app::LineEditState state(kBeforeWord + " ciudad y mas", 36);
    ASSERT_EQ(state.text().indexOf("ciudad"), 37);
    for (int i = 0; i < 3; ++i)
        state.insert();
    EXPECT_EQ(state.text().indexOf("ciudad"), 40) << "character 41, the first of line 2";
}

TEST(LineEdit, MovingTheMarkerJudgesTheColourAgain)
{
    app::LineEditState state("a, b.c", 0);
    const bool expected[] = {false, true, true, false, true, false, false, false};
    for (int marker = 0; marker < 8; ++marker) {
        state.select(marker);
        EXPECT_EQ(state.green(), expected[marker]) << "marker " << marker;
    }
}

TEST(LineEdit, NewTextKeepsMarkerAndColour)
{
    // The marker at 70 is the space before 'b', so the state starts green.
    app::LineEditState state(QByteArray(70, 'a') + " b", 70);
    ASSERT_TRUE(state.green());
    // Replacing the text keeps both the marker and the green flag, even though 70 now lies past
    // the end of "abc".
    state.setText("abc");
    EXPECT_EQ(state.marker(), 70);
    EXPECT_TRUE(state.green());
    state.remove();
    EXPECT_EQ(state.text(), "abc") << "nothing lies under the marker to remove";
    state.insert();
    EXPECT_EQ(state.text(), "abc ") << "characters 1 to 71, a space, and the empty rest";
}

} // namespace

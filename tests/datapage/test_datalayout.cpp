/*
 * Tests the data-page layout helpers in app. They build the "RIF:" line from a tax number, split a
 * business name over three identification lines and fill three labels from a taxpayer record. They
 * also centre text in a 40-character field, and join and re-cut name lines for the editor. Each
 * parameterised suite pairs an input with the exact bytes expected, and the generator lambda plus
 * PrintTo make the case name the test name. Only free functions are called, so the tests share no
 * state and need no order.
 */
#include "app/datalayout.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kRif = "RIF: J-12345678-9";

// Cycles through 26 letters from first, so each position is recognisable: letters(41) ends at
// index 40, and 40 % 26 = 14 gives 'o'.
QByteArray letters(qsizetype count, char first = 'a')
{
    QByteArray text;
    for (qsizetype i = 0; i < count; ++i)
        text += static_cast<char>(first + i % 26);
    return text;
}

struct RifCase {
    const char *name;
    QByteArray taxNumber;
    QByteArray expected;
};

void PrintTo(const RifCase &c, std::ostream *out) { *out << c.name; }

class RifLine : public testing::TestWithParam<RifCase> {};

// The cases show the layout: the first character, upper-cased only if ASCII, then a dash,
// characters 2 to 9, another dash and character 10. Anything past ten is dropped, and missing
// characters leave the parts empty, as "V12345" gives "RIF: V-12345-".
TEST_P(RifLine, IsBuiltFromTheFirstTenCharacters)
{
    EXPECT_EQ(app::rifLine(GetParam().taxNumber), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RifLine,
    testing::Values(RifCase{"LowerCaseLetter", "j123456789", "RIF: J-12345678-9"},
                    RifCase{"UpperCaseLetter", "J123456789", "RIF: J-12345678-9"},
                    RifCase{"AlreadySeparated", "J-12345678-9", "RIF: J--1234567-8"},
                    RifCase{"Empty", "", "RIF: --"},
                    RifCase{"Short", "V12345", "RIF: V-12345-"},
                    RifCase{"OnlyAsciiIsUpperCased", "\xF1" "123456789", "RIF: \xF1-12345678-9"},
                    RifCase{"DigitFirst", "123456789", "RIF: 1-23456789-"}),
    [](const auto &test) { return std::string(test.param.name); });

struct SplitCase {
    const char *name;
    QByteArray businessName;
    app::IdentificationLines expected;
};

void PrintTo(const SplitCase &c, std::ostream *out) { *out << c.name; }

class NameSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(NameSplit, PlacesNameAndRifLineOnThreeLines)
{
    service::TaxpayerRecord record;
    record.razon = GetParam().businessName;
    record.rif = "j123456789";
    EXPECT_EQ(app::dataPageEntry(record).lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameSplit,
    testing::Values(
        SplitCase{"Forty", letters(40), {letters(40), kRif, ""}},
        SplitCase{"FortyOne", letters(41), {letters(40), "o", kRif}},
        SplitCase{"NinetyFiveLosesTheLastFifteen", letters(95), {letters(40), letters(80).mid(40), kRif}},
        SplitCase{"LeadingSpacesCountBeforeTheSplit", "  " + letters(39), {letters(38), "m", kRif}},
        SplitCase{"LineTwoKeepsItsSpaces", letters(40) + "  B ", {letters(40), "  B ", kRif}},
        SplitCase{"ShortNameIsTrimmed", "  Comercial Uno  ", {"Comercial Uno", kRif, ""}},
        SplitCase{"Empty", "", {"", kRif, ""}}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(DataPageEntry, FillsTheThreeLabels)
{
    struct Case {
        QByteArray respuesta;
        QByteArray kind;
    };
    // In these cases, label12 reads "UPGRADE" only when the response starts with exactly "UPGRADE"
    // (upper case, no leading space); anything else, empty included, gives "Inicial".
    for (const Case &c : {Case{"UPGRADE2", "UPGRADE"}, Case{"UPGRADE", "UPGRADE"}, Case{"upgrade", "Inicial"},
                          Case{"UPGRAD", "Inicial"}, Case{" UPGRADE", "Inicial"}, Case{"", "Inicial"}}) {
        service::TaxpayerRecord record;
        record.respuestaServidor = c.respuesta;
        record.codigoRegistro = "A-77";
        record.tipoContribuyente = "Ordinario";
        const app::DataPageEntry entry = app::dataPageEntry(record);
        EXPECT_EQ(entry.label12, c.kind) << c.respuesta.constData();
        EXPECT_EQ(entry.label13, "A-77");
        EXPECT_EQ(entry.label14, "Contribuyente: Ordinario");
    }
}

TEST(DataPageEntry, RecordWithoutKeys)
{
    const app::DataPageEntry entry = app::dataPageEntry({});
    EXPECT_EQ(entry, (app::DataPageEntry{{"", "RIF: --", ""}, "Inicial", "", "Contribuyente: "}));
}

struct CentreCase {
    const char *name;
    QByteArray text;
    QByteArray expected;
};

void PrintTo(const CentreCase &c, std::ostream *out) { *out << c.name; }

class Centring : public testing::TestWithParam<CentreCase> {};

TEST_P(Centring, IndentsTheTrimmedTextByHalfTheRoomLeft)
{
    const QByteArray once = app::centredLine(GetParam().text);
    EXPECT_EQ(once, GetParam().expected);
    // Centring its own output must change nothing, so the indent is always computed from the
    // trimmed text.
    EXPECT_EQ(app::centredLine(once), once);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Centring,
    testing::Values(CentreCase{"ThreeCharacters", "abc", QByteArray(18, ' ') + "abc"},
                    CentreCase{"AlreadyIndented", "      abc   ", QByteArray(18, ' ') + "abc"},
                    CentreCase{"OneCharacter", "x", QByteArray(19, ' ') + "x"},
                    CentreCase{"ThirtyEight", letters(38), " " + letters(38)},
                    CentreCase{"ThirtyNineOnlyTrimmed", "  " + letters(39), letters(39)},
                    CentreCase{"FortyOnlyTrimmed", "  " + letters(40) + " ", letters(40)},
                    CentreCase{"LongerIsNeverCut", letters(45) + " ", letters(45)},
                    CentreCase{"InnerSpacesStay", " a  b ", QByteArray(18, ' ') + "a  b"},
                    CentreCase{"OnlySpaces", "     ", QByteArray(20, ' ')},
                    CentreCase{"Empty", "", QByteArray(20, ' ')}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(Centring, AddressAndFooterButtonsLeaveBlankFieldsAlone)
{
    // Empty or all-space text comes back untouched rather than becoming 20 spaces.
    EXPECT_EQ(app::centredUnlessBlank(""), "");
    EXPECT_EQ(app::centredUnlessBlank("   "), "   ");
    EXPECT_EQ(app::centredUnlessBlank(" abc"), QByteArray(18, ' ') + "abc");
}

TEST(Centring, IdentificationButton)
{
    struct Case {
        app::IdentificationLines before;
        app::IdentificationLines after;
    };
    // Name and second line are always centred, a blank one becoming 20 spaces. The third line here
    // becomes empty when its trimmed text has nine characters or fewer, while ten give a 15-space
    // indent and the 17-character RIF an indent of 11.
    const Case cases[] = {
        {{"Comercial Uno", "", kRif}, {QByteArray(13, ' ') + "Comercial Uno", QByteArray(20, ' '), QByteArray(11, ' ') + kRif}},
        {{"  ", " o", "123456789"}, {QByteArray(20, ' '), QByteArray(19, ' ') + "o", ""}},
        {{"", "", "   123456789   "}, {QByteArray(20, ' '), QByteArray(20, ' '), ""}},
        {{"", "", " 1234567890"}, {QByteArray(20, ' '), QByteArray(20, ' '), QByteArray(15, ' ') + "1234567890"}},
        {{"", "", "   "}, {QByteArray(20, ' '), QByteArray(20, ' '), ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(app::centredIdentificationLines(c.before), c.after) << c.before.nit.constData();
}

TEST(Adjust, JoinsLinesAndCutsTheEditedTextBack)
{
    const app::IdentificationLines shortName{"Comercial Uno", kRif, ""};
    const QByteArray joined = app::joinedNameLines(shortName);
    EXPECT_EQ(joined, "Comercial UnoRIF: J-12345678-9");
    EXPECT_EQ(app::withEditedNameLines(shortName, joined), (app::IdentificationLines{joined, "", ""}));

    const app::IdentificationLines thirtyName{letters(30), kRif, ""};
    EXPECT_EQ(app::withEditedNameLines(thirtyName, app::joinedNameLines(thirtyName)),
              (app::IdentificationLines{letters(30) + "RIF: J-123", "45678-9", ""}));

    const app::IdentificationLines longName{letters(40), letters(80).mid(40), kRif};
    EXPECT_EQ(app::withEditedNameLines(longName, letters(85)),
              (app::IdentificationLines{letters(40), letters(80).mid(40), kRif}));
}

} // namespace

/*
 * Tests app::receiptPreviewLines. It turns the thirteen receipt fields and a serial into a sample
 * receipt: a title, the header fields, a fixed sale block, the footer fields and a serial line.
 * The fixed lines are spelled out with their spaces so every comparison is exact, and the first
 * test pins their widths. The remaining tests fix which empty fields still leave a blank line and
 * which drop theirs, and that spaces are kept as written.
 */
#include "app/receiptpreview.h"

#include <gtest/gtest.h>

namespace {

// The fixed lines as they are printed, spaces counted out.
const QByteArray kTitle = "              S E N I A T";
const QByteArray kInvoice = "Factura #                  00000001";
const QByteArray kDateTime = "FECHA: 01/01/2012       HORA: 14:00";
const QByteArray kRule = "------------------------------------";
const QByteArray kItem = "Producto de prueba (G)      1000,00";
const QByteArray kSubtotal = "Sub Total                   1000,00";
const QByteArray kTaxBase = "BI G                        1000,00";
const QByteArray kTax = "IVA G 12 %                   120,00";
const QByteArray kTotal = "Total                       1120,00";
const QByteArray kSerialPrefix = "MH                       ";

// The sale block is ten lines and ends with an empty one.
const QByteArrayList kSale{kInvoice, kDateTime, kRule, kItem, kRule, kSubtotal, kTaxBase, kTax, kTotal, ""};

app::ReceiptFields everyField()
{
    // Each field holds its own name, so a missing or misplaced line is obvious in a failure.
    return {"razon", "rif", "nit", "dir1", "dir2", "dir3", "sdir1", "sdir2", "sdir3", "enc1", "enc2", "pie1", "pie2"};
}

TEST(ReceiptPreview, FixedLinesHaveTheirWidths)
{
    EXPECT_EQ(kTitle.size(), 25);
    EXPECT_EQ(kSerialPrefix.size(), 25);
    EXPECT_EQ(kRule.size(), 36);
    for (const QByteArray &line : {kInvoice, kDateTime, kItem, kSubtotal, kTaxBase, kTax, kTotal})
        EXPECT_EQ(line.size(), 35) << line.constData();
}

TEST(ReceiptPreview, EveryFieldFilledGivesTwentyFiveLines)
{
    // 1 title + 11 header fields + 10 sale lines + 2 footers + 1 serial line give 25.
    const QByteArrayList expected = QByteArrayList{kTitle, "razon", "rif", "nit", "dir1", "dir2", "dir3", "sdir1",
                                                   "sdir2", "sdir3", "enc1", "enc2"}
                                    + kSale + QByteArrayList{"pie1", "pie2", kSerialPrefix + "Z1A0000001"};
    EXPECT_EQ(app::receiptPreviewLines(everyField(), "Z1A0000001"), expected);
}

TEST(ReceiptPreview, EveryOptionalFieldEmptyGivesSeventeenLines)
{
    const app::ReceiptFields fields{"razon", "rif", "", "dir1", "dir2", "dir3", "", "", "", "", "", "", ""};
    // With every optional field empty: 1 title + 5 required fields + 10 sale lines + 1 serial line
    // give 17.
    const QByteArrayList expected =
        QByteArrayList{kTitle, "razon", "rif", "dir1", "dir2", "dir3"} + kSale + QByteArrayList{kSerialPrefix + "S"};
    EXPECT_EQ(app::receiptPreviewLines(fields, "S"), expected);
}

TEST(ReceiptPreview, EmptyFieldEitherLeavesAnEmptyLineOrNone)
{
    struct Case {
        QByteArray app::ReceiptFields::*field;
        qsizetype emptyLineAt; // -1: the line is left out
    };
    // razon, rif and dir1 to dir3 keep an empty line at their index, dir1 being 4 because nit sits
    // at 3; the other eight fields drop their line, leaving 24.
    const Case cases[] = {
        {&app::ReceiptFields::razon, 1},  {&app::ReceiptFields::rif, 2},    {&app::ReceiptFields::nit, -1},
        {&app::ReceiptFields::dir1, 4},   {&app::ReceiptFields::dir2, 5},   {&app::ReceiptFields::dir3, 6},
        {&app::ReceiptFields::sdir1, -1}, {&app::ReceiptFields::sdir2, -1}, {&app::ReceiptFields::sdir3, -1},
        {&app::ReceiptFields::enc1, -1},  {&app::ReceiptFields::enc2, -1},  {&app::ReceiptFields::pie1, -1},
        {&app::ReceiptFields::pie2, -1},
    };
    for (const Case &c : cases) {
        app::ReceiptFields fields = everyField();
        // Pointers to members let one loop blank each field in turn on a fresh full set.
        const QByteArray name = fields.*c.field;
        fields.*c.field = "";
        const QByteArrayList lines = app::receiptPreviewLines(fields, "S");
        EXPECT_FALSE(lines.contains(name)) << name.constData();
        if (c.emptyLineAt < 0) {
            EXPECT_EQ(lines.size(), 24) << name.constData();
        } else {
            EXPECT_EQ(lines.size(), 25) << name.constData();
            EXPECT_EQ(lines.value(c.emptyLineAt), "") << name.constData();
        }
    }
}

TEST(ReceiptPreview, SpacesCountAsTextAndStayAsTheyAre)
{
    app::ReceiptFields fields = everyField();
    // Three spaces count as filled, so sdir2 keeps its line at index 8 and is not trimmed.
    fields.sdir2 = "   ";
    fields.razon = "        Comercial Uno";
    const QByteArrayList lines = app::receiptPreviewLines(fields, "S");
    EXPECT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.at(1), "        Comercial Uno");
    EXPECT_EQ(lines.at(8), "   ");
}

TEST(ReceiptPreview, RifLineInNitIsTheFourthLine)
{
    // Even with a 40-character name the RIF line given in nit stays a single line at index 3.
    const app::ReceiptFields fields{QByteArray(40, 'a'), "b", "RIF: J-12345678-9", "dir1", "", "", "", "", "",
                                    "", "", "", ""};
    EXPECT_EQ(app::receiptPreviewLines(fields, "S").at(3), "RIF: J-12345678-9");
}

TEST(ReceiptPreview, TenCharacterSerialIsAsWideAsTheSale)
{
    // The 25-character prefix plus a 10-character serial make 35, the width of the sale lines.
    EXPECT_EQ(app::receiptPreviewLines(everyField(), "Z1A0000001").constLast().size(), 35);
}

} // namespace

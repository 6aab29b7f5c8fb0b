/*
 * ConvierteTexto copies the text and passes each byte through toPrinter, which returns the printer
 * byte of the first table entry whose screen byte matches, or the byte itself.
 */
#include "printer/codepage.h"

namespace printer {

namespace {

struct LetterPosition {
    unsigned char screen;  // Windows-1252
    unsigned char printer; // code pages 437 and 850
};

constexpr LetterPosition kLetters[] = {
    {0xE1, 0xA0}, // á
    {0xE9, 0x82}, // é
    {0xED, 0xA1}, // í
    {0xF3, 0xA2}, // ó
    {0xFA, 0xA3}, // ú
    {0xF1, 0xA4}, // ñ
    {0xD1, 0xA5}, // Ñ
};

char toPrinter(char byte)
{
    for (const LetterPosition &letter : kLetters)
        if (static_cast<unsigned char>(byte) == letter.screen)
            return static_cast<char>(letter.printer);
    return byte;
}

} // namespace

QByteArray ConvierteTexto(const QByteArray &screenText)
{
    QByteArray converted(screenText);
    for (char &byte : converted)
        byte = toPrinter(byte);
    return converted;
}

} // namespace printer

#pragma once

#include <QByteArray>
#include <QDate>

// The command texts handed to CommandChannel::EnviaComando, which adds the frame.
// Fields are separated by 0x1C; text fields are sent as given (the run converts the
// taxpayer data with ConvierteTexto before).
namespace printer::commands {

// Stands for an empty field.
inline constexpr char kNoValue = 0x7F;

QByteArray statusRequest();                                                          // 0x80
QByteArray fiscalData(const QByteArray &razon, const QByteArray &rif, const QByteArray &nit); // 0x90
QByteArray fiscalAddressLine(int line, const QByteArray &text);                      // 'q', lines 1-3
QByteArray branchAddressLine(int line, const QByteArray &text);                      // ']', lines 1-3
QByteArray headerLine(int line, const QByteArray &text);                             // ']', lines 1-2 as digits 4-5
QByteArray footerLine(int line, const QByteArray &text);                             // '^', lines 1-2
QByteArray rateChange(const QByteArray &rate1, const QByteArray &rate2, const QByteArray &rate3,
                      const QDate &today);                                            // 'r', with the guard code
QByteArray taxpayerType(const QByteArray &tipoContribuyente);                        // 0x81
QByteArray zReport();                                                                // "9" FS "Z" FS "T"
QByteArray textLine(const QByteArray &text);                                         // 'I'

// "F" for exactly "Formal", "N" for a type beginning "No Sujeto", a blank otherwise.
char taxpayerTypeCharacter(const QByteArray &tipoContribuyente);

// The 19 unframed reset bytes 0x07..0x19, each to be written on its own.
QByteArray resetBurst();

} // namespace printer::commands

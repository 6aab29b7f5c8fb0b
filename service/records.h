#pragma once

#include <QByteArray>

namespace service {

// The taxpayer record as the certification service sends it, single-byte text kept
// as bytes. Every member is empty when its key was absent. (The empty initializers
// let designated initializers name only some members without warnings.)
struct TaxpayerRecord {
    QByteArray razon{};                   // "Contribuyente"
    QByteArray rif{};                     // "Rif"
    QByteArray dir1{}, dir2{}, dir3{};    // "Dir1".."Dir3"
    QByteArray sdir1{}, sdir2{}, sdir3{}; // "SDir1".."SDir3"
    QByteArray enc1{}, enc2{};            // "Head1", "Head2"
    QByteArray pie1{}, pie2{};            // "Pie1", "Pie2"
    QByteArray ver{};                     // "Version"
    QByteArray act{};                     // "Activo"
    QByteArray codigoRegistro{};          // "codigo"
    QByteArray respuestaServidor{};       // "Respuesta"
    QByteArray tipoContribuyente{};       // "Tipo Contribuyente"

    bool operator==(const TaxpayerRecord &) const = default;
};

// Cleans a lookup answer and reads its records. Pure; never fails.
TaxpayerRecord parseRecords(const QByteArray &body);

} // namespace service

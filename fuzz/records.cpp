// libFuzzer target: any answer of the certification service must parse without a
// fault, and every value must keep to what the answer format allows.
#include "service/records.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype kMaxValueLength = 200;

bool keepsToTheFormat(const QByteArray &value)
{
    if (value.size() > kMaxValueLength)
        return false;
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0xAC) // controls are filtered; "¬" ends a record
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const service::TaxpayerRecord record = service::parseRecords(body);
    for (const QByteArray *value :
         {&record.razon, &record.rif, &record.dir1, &record.dir2, &record.dir3, &record.sdir1, &record.sdir2,
          &record.sdir3, &record.enc1, &record.enc2, &record.pie1, &record.pie2, &record.ver, &record.act,
          &record.codigoRegistro, &record.respuestaServidor, &record.tipoContribuyente}) {
        if (!keepsToTheFormat(*value))
            std::abort();
    }
    return 0;
}

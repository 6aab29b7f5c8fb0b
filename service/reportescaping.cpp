/*
 * Escapes in a single pass, reserving the input's size, which the output never exceeds because
 * each byte yields at most one; for example, "a b\r\n" becomes "a_b*".
 */
#include "service/certificationservice.h"

namespace service {

QByteArray CodificaReporte(const QByteArray &text)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case ' ':
            escaped.append('_');
            break;
        case '\r':
            escaped.append('*');
            break;
        case '\n':
            break;
        default:
            escaped.append(c);
        }
    }
    return escaped;
}

} // namespace service

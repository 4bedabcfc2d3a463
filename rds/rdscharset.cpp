// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdscharset.h"

namespace {

// Codes 0x80 to 0xff, one row of sixteen per line.
constexpr char16_t UpperHalf[] = u"áàéèíìóòúùÑÇŞß¡Ĳ"
                                 u"âäêëîïôöûüñçşğıĳ"
                                 u"ªα©‰Ğěňőπ€£$←↑→↓"
                                 u"º¹²³±İńűµ¿÷°¼½¾§"
                                 u"ÁÀÉÈÍÌÓÒÚÙŘČŠŽĐĿ"
                                 u"ÂÄÊËÎÏÔÖÛÜřčšžđŀ"
                                 u"ÃÅÆŒŷÝÕØÞŊŔĆŚŹŦð"
                                 u"ãåæœŵýõøþŋŕćśźŧ ";
// Eight rows of sixteen plus the terminating null give exactly one character for each code from
// 0x80 to 0xff.
static_assert(sizeof UpperHalf / sizeof UpperHalf[0] == 129, "one character per code");

} // namespace

QChar RdsCharset::toUnicode(quint8 code)
{
    // Code 0x80 is index 0.
    if (code >= 0x80)
        return QChar(UpperHalf[code - 0x80]);
    // Three lower-half codes differ from ASCII and are mapped before the pass-through below.
    switch (code) {
    case 0x5e:
        return QChar(0x2015); // horizontal bar
    case 0x60:
        return QChar(0x2016); // double vertical line
    case 0x7e:
        return QChar(0x00af); // macron
    default:
        break;
    }
    // Control codes and 0x7f become a space; the rest is ASCII, so 0x41 gives 'A'.
    if (code < 0x20 || code == 0x7f)
        return QLatin1Char(' ');
    return QLatin1Char(char(code));
}

/*
 * Carries file names from bytes to QString and back without losing a byte. DecodeName turns each
 * sequence that SequenceLength accepts into its code point and a byte it refuses into an escape
 * unit; LocalPath reverses this, writing escapes as raw bytes and the rest through AppendUtf8.
 * Both rely on the same escape range, so it can only change for both at once. ShownName's result
 * cannot be turned back into a path.
 */
#include "cli/file_names.h"

namespace kvadrilon::cli {
namespace {

constexpr char16_t EscapeBase = 0xDC00;

// Bytes below 0x80 are valid by themselves, so escapes start at 0x80: byte 0xFF becomes U+DCFF.
bool IsEscape(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// The length of the valid UTF-8 sequence at bytes[at], or 0: no overlong
// forms, no encoded surrogates, nothing above U+10FFFF.
int SequenceLength(const QByteArray& bytes, qsizetype at, char32_t& point) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    int length = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only points past
    // U+10FFFF. The variable least is the smallest point that needs this length.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, point = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, point = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, point = lead & 0x07, least = 0x10000;
    else return 0;
    if (at + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if ((next & 0xC0) != 0x80) return 0;
        // Six bits join per byte: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        point = point << 6 | (next & 0x3F);
    }
    // E0 80 80 falls below least, ED A0 80 gives the surrogate U+D800, and F4 90 80 80 gives
    // 0x110000.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

QString DecodeName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = SequenceLength(bytes, at, point);
        if (length == 0) {
            // Only one byte is consumed, so what follows is tried afresh: C3 41 becomes U+DCC3 and
            // then the letter A.
            name.append(QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        if (point >= 0x10000) {
            name.append(QChar(QChar::highSurrogate(point)));
            name.append(QChar(QChar::lowSurrogate(point)));
        } else {
            name.append(QChar(static_cast<char16_t>(point)));
        }
        at += length;
    }
    return name;
}

QStringList DecodeArguments(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << DecodeName(QByteArray(argv[k]));
    return arguments;
}

std::string LocalPath(const QString& name) {
    std::string out;
    out.reserve(static_cast<std::size_t>(name.size()));
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t unit = name[k].unicode();
        // Pairs are tested before escapes, because a pair's low half may lie in the escape range:
        // U+10080 is D800 DC80.
        if (QChar::isHighSurrogate(unit) && k + 1 < name.size() && QChar::isLowSurrogate(name[k + 1].unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, name[++k].unicode()));
        } else if (IsEscape(unit)) {
            out += static_cast<char>(unit - EscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            // DecodeName makes no such lone surrogate, but a string from elsewhere may hold one,
            // and UTF-8 has no form for it.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

QString ShownName(const QString& name) {
    QString shown = name;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (shown[k].isHighSurrogate() && k + 1 < shown.size() && shown[k + 1].isLowSurrogate()) ++k;
        else if (IsEscape(shown[k].unicode())) shown[k] = QChar::ReplacementCharacter;
    }
    return shown;
}

}  // namespace kvadrilon::cli

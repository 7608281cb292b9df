#include "core/EncodingHelpers.h"

#include "core/XmlDocument.h"

#include <wx/html/htmlpars.h>
#include <wx/log.h>
#include <wx/mimetype.h>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <utility>

namespace
{

struct Entity
{
    const char* name;
    unsigned int code;
};

// The character entity references of HTML 4.01 and "apos", sorted by name
// (upper-case names first). No code occurs twice.
const Entity kEntities[] = {
    {"AElig", 198},   {"Aacute", 193},  {"Acirc", 194},    {"Agrave", 192},  {"Alpha", 913},    {"Aring", 197},
    {"Atilde", 195},  {"Auml", 196},    {"Beta", 914},     {"Ccedil", 199},  {"Chi", 935},      {"Dagger", 8225},
    {"Delta", 916},   {"ETH", 208},     {"Eacute", 201},   {"Ecirc", 202},   {"Egrave", 200},   {"Epsilon", 917},
    {"Eta", 919},     {"Euml", 203},    {"Gamma", 915},    {"Iacute", 205},  {"Icirc", 206},    {"Igrave", 204},
    {"Iota", 921},    {"Iuml", 207},    {"Kappa", 922},    {"Lambda", 923},  {"Mu", 924},       {"Ntilde", 209},
    {"Nu", 925},      {"OElig", 338},   {"Oacute", 211},   {"Ocirc", 212},   {"Ograve", 210},   {"Omega", 937},
    {"Omicron", 927}, {"Oslash", 216},  {"Otilde", 213},   {"Ouml", 214},    {"Phi", 934},      {"Pi", 928},
    {"Prime", 8243},  {"Psi", 936},     {"Rho", 929},      {"Scaron", 352},  {"Sigma", 931},    {"THORN", 222},
    {"Tau", 932},     {"Theta", 920},   {"Uacute", 218},   {"Ucirc", 219},   {"Ugrave", 217},   {"Upsilon", 933},
    {"Uuml", 220},    {"Xi", 926},      {"Yacute", 221},   {"Yuml", 376},    {"Zeta", 918},     {"aacute", 225},
    {"acirc", 226},   {"acute", 180},   {"aelig", 230},    {"agrave", 224},  {"alefsym", 8501}, {"alpha", 945},
    {"amp", 38},      {"and", 8743},    {"ang", 8736},     {"apos", 39},     {"aring", 229},    {"asymp", 8776},
    {"atilde", 227},  {"auml", 228},    {"bdquo", 8222},   {"beta", 946},    {"brvbar", 166},   {"bull", 8226},
    {"cap", 8745},    {"ccedil", 231},  {"cedil", 184},    {"cent", 162},    {"chi", 967},      {"circ", 710},
    {"clubs", 9827},  {"cong", 8773},   {"copy", 169},     {"crarr", 8629},  {"cup", 8746},     {"curren", 164},
    {"dArr", 8659},   {"dagger", 8224}, {"darr", 8595},    {"deg", 176},     {"delta", 948},    {"diams", 9830},
    {"divide", 247},  {"eacute", 233},  {"ecirc", 234},    {"egrave", 232},  {"empty", 8709},   {"emsp", 8195},
    {"ensp", 8194},   {"epsilon", 949}, {"equiv", 8801},   {"eta", 951},     {"eth", 240},      {"euml", 235},
    {"euro", 8364},   {"exist", 8707},  {"fnof", 402},     {"forall", 8704}, {"frac12", 189},   {"frac14", 188},
    {"frac34", 190},  {"frasl", 8260},  {"gamma", 947},    {"ge", 8805},     {"gt", 62},        {"hArr", 8660},
    {"harr", 8596},   {"hearts", 9829}, {"hellip", 8230},  {"iacute", 237},  {"icirc", 238},    {"iexcl", 161},
    {"igrave", 236},  {"image", 8465},  {"infin", 8734},   {"int", 8747},    {"iota", 953},     {"iquest", 191},
    {"isin", 8712},   {"iuml", 239},    {"kappa", 954},    {"lArr", 8656},   {"lambda", 955},   {"lang", 9001},
    {"laquo", 171},   {"larr", 8592},   {"lceil", 8968},   {"ldquo", 8220},  {"le", 8804},      {"lfloor", 8970},
    {"lowast", 8727}, {"loz", 9674},    {"lrm", 8206},     {"lsaquo", 8249}, {"lsquo", 8216},   {"lt", 60},
    {"macr", 175},    {"mdash", 8212},  {"micro", 181},    {"middot", 183},  {"minus", 8722},   {"mu", 956},
    {"nabla", 8711},  {"nbsp", 160},    {"ndash", 8211},   {"ne", 8800},     {"ni", 8715},      {"not", 172},
    {"notin", 8713},  {"nsub", 8836},   {"ntilde", 241},   {"nu", 957},      {"oacute", 243},   {"ocirc", 244},
    {"oelig", 339},   {"ograve", 242},  {"oline", 8254},   {"omega", 969},   {"omicron", 959},  {"oplus", 8853},
    {"or", 8744},     {"ordf", 170},    {"ordm", 186},     {"oslash", 248},  {"otilde", 245},   {"otimes", 8855},
    {"ouml", 246},    {"para", 182},    {"part", 8706},    {"permil", 8240}, {"perp", 8869},    {"phi", 966},
    {"pi", 960},      {"piv", 982},     {"plusmn", 177},   {"pound", 163},   {"prime", 8242},   {"prod", 8719},
    {"prop", 8733},   {"psi", 968},     {"quot", 34},      {"rArr", 8658},   {"radic", 8730},   {"rang", 9002},
    {"raquo", 187},   {"rarr", 8594},   {"rceil", 8969},   {"rdquo", 8221},  {"real", 8476},    {"reg", 174},
    {"rfloor", 8971}, {"rho", 961},     {"rlm", 8207},     {"rsaquo", 8250}, {"rsquo", 8217},   {"sbquo", 8218},
    {"scaron", 353},  {"sdot", 8901},   {"sect", 167},     {"shy", 173},     {"sigma", 963},    {"sigmaf", 962},
    {"sim", 8764},    {"spades", 9824}, {"sub", 8834},     {"sube", 8838},   {"sum", 8721},     {"sup", 8835},
    {"sup1", 185},    {"sup2", 178},    {"sup3", 179},     {"supe", 8839},   {"szlig", 223},    {"tau", 964},
    {"there4", 8756}, {"theta", 952},   {"thetasym", 977}, {"thinsp", 8201}, {"thorn", 254},    {"tilde", 732},
    {"times", 215},   {"trade", 8482},  {"uArr", 8657},    {"uacute", 250},  {"uarr", 8593},    {"ucirc", 251},
    {"ugrave", 249},  {"uml", 168},     {"upsih", 978},    {"upsilon", 965}, {"uuml", 252},     {"weierp", 8472},
    {"xi", 958},      {"yacute", 253},  {"yen", 165},      {"yuml", 255},    {"zeta", 950},     {"zwj", 8205},
    {"zwnj", 8204},
};

// The name of the HTML 4.01 entity for a character from 128 up, or null.
const char* EntityNameOf(unsigned int code)
{
    using CodeIndex = std::pair<unsigned int, const char*>;
    static const std::vector<CodeIndex> byCode = []
    {
        std::vector<CodeIndex> list;
        for (const Entity& e : kEntities)
        {
            if (e.code >= 128)
                list.emplace_back(e.code, e.name);
        }
        std::sort(list.begin(), list.end());
        return list;
    }();
    const auto it = std::lower_bound(byCode.begin(), byCode.end(), CodeIndex(code, nullptr),
                                     [](const CodeIndex& a, const CodeIndex& b) { return a.first < b.first; });
    return it != byCode.end() && it->first == code ? it->second : nullptr;
}

void AppendDecimalReference(wxString& out, unsigned long code)
{
    out << wxS("&#") << code << wxS(';');
}

bool ContainsServerScript(const wxString& text)
{
    return text.Contains(wxS("<?"));
}

} // namespace

wxString HtmlEncode(const wxString& text)
{
    if (ContainsServerScript(text))
        return text;
    wxString out;
    out.reserve(text.length() + text.length() / 8);
    for (const wxUniChar c : text)
    {
        const unsigned long code = c.GetValue();
        switch (code)
        {
        case '"':
            out << wxS("&quot;");
            break;
        case '&':
            out << wxS("&amp;");
            break;
        case '<':
            out << wxS("&lt;");
            break;
        case '>':
            out << wxS("&gt;");
            break;
        default:
            if (code >= 128)
                AppendDecimalReference(out, code);
            else
                out << c;
        }
    }
    return out;
}

wxString HtmlDecode(const wxString& text)
{
    wxHtmlEntitiesParser parser;
    return parser.Parse(text);
}

wxString XmlEncode(const wxString& text, bool attribute)
{
    if (ContainsServerScript(text))
        return text;
    return CXmlDocument::EscapeText(text, attribute);
}

wxString TextToHtml(const wxString& text)
{
    wxString out;
    out.reserve(text.length() + text.length() / 8);
    for (const wxUniChar c : text)
    {
        const unsigned long code = c.GetValue();
        switch (code)
        {
        case '\n':
            out << wxS("<br>");
            break;
        case '\r':
            break;
        case '"':
            out << wxS("&quot;");
            break;
        case '&':
            out << wxS("&amp;");
            break;
        case '\'':
            out << wxS("&apos;");
            break;
        case '<':
            out << wxS("&lt;");
            break;
        case '>':
            out << wxS("&gt;");
            break;
        default:
            if (code < 128)
            {
                out << c;
            }
            else if (const char* name = EntityNameOf(static_cast<unsigned int>(code)))
            {
                out << wxS('&') << name << wxS(';');
            }
            else
            {
                AppendDecimalReference(out, code);
            }
        }
    }
    // Runs of spaces keep their width. Each pass shortens every run, so
    // only a few passes are ever needed.
    while (out.Contains(wxS("   ")))
        out.Replace(wxS("   "), wxS("&nbsp;  "));
    while (out.Contains(wxS("  ")))
        out.Replace(wxS("  "), wxS("&nbsp; "));
    return out;
}

bool NeedsUrlEncoding(wxUniChar c)
{
    const unsigned long code = c.GetValue();
    if (code < 32 || code >= 127)
        return true;
    switch (code)
    {
    case ' ':
    case '"':
    case '#':
    case '$':
    case '%':
    case '&':
    case '(':
    case ')':
    case '+':
    case ',':
    case '/':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
        return true;
    default:
        return false;
    }
}

wxString UrlEncode(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (!NeedsUrlEncoding(c))
        {
            out << c;
            continue;
        }
        unsigned long code = c.GetValue();
        // Characters from 128 up are sent as their UTF-8 bytes, as browsers
        // and servers expect; an invalid code point becomes U+FFFD.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = 0xFFFD;
        unsigned char bytes[4];
        int count = 0;
        if (code < 0x80)
        {
            bytes[count++] = static_cast<unsigned char>(code);
        }
        else if (code < 0x800)
        {
            bytes[count++] = static_cast<unsigned char>(0xC0 | (code >> 6));
            bytes[count++] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            bytes[count++] = static_cast<unsigned char>(0xE0 | (code >> 12));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            bytes[count++] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        }
        else
        {
            bytes[count++] = static_cast<unsigned char>(0xF0 | (code >> 18));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            bytes[count++] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        }
        for (int i = 0; i < count; ++i)
            out << wxS('%') << wxUniChar(hex[bytes[i] >> 4]) << wxUniChar(hex[bytes[i] & 0x0F]);
    }
    return out;
}

wxString NormalizeBase64(const wxString& text)
{
    wxString out;
    out.reserve(text.length() + 3);
    for (const wxUniChar c : text)
    {
        if (c != '\n' && c != '\r')
            out << c;
    }
    while (out.length() % 4 != 0)
        out << wxS('=');
    return out;
}

wxString MD5String(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(utf8.data(), utf8.length(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        return wxString();
    static const char hex[] = "0123456789abcdef";
    wxString out;
    out.reserve(32);
    for (unsigned int i = 0; i < length; ++i)
        out << wxUniChar(hex[digest[i] >> 4]) << wxUniChar(hex[digest[i] & 0x0F]);
    return out;
}

wxString MD5OfText(const wxString& text)
{
    return MD5String(text);
}

void FormatHttpDate(const wxDateTime& dateTime, wxString& result)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!dateTime.IsValid())
    {
        result.clear();
        return;
    }
    wxDateTime::Tm tm = dateTime.GetTm(wxDateTime::UTC);
    result = wxString::Format("%s, %02d %s %d %02d:%02d:%02d GMT", days[tm.GetWeekDay()], tm.mday, months[tm.mon],
                              tm.year, tm.hour, tm.min, tm.sec);
}

void GetMimeType(const wxString& path, wxString& mimeType)
{
    const wxString extension = wxFileName(path, wxPATH_UNIX).GetExt();
    if (extension.empty())
        return;
    wxLogNull noLog;
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
    if (!type)
        return;
    wxString found;
    if (type->GetMimeType(&found) && !found.empty())
        mimeType = found;
    else
        mimeType = wxS("application/octet-stream");
}

#include "core/CharacterSet.h"

#include "core/TextHelpers.h"

#include <iterator>

namespace
{

const wchar_t* const kNames[] = {L"Arabic (ISO-8859-6)",
                                 L"Arabic (Windows-1256)",
                                 L"Baltic (Windows-1257)",
                                 L"Central European (ISO-8859-2)",
                                 L"Central European (Windows-1250)",
                                 L"Chinese Simplified (GB18030)",
                                 L"Chinese Simplified (GB2312)",
                                 L"Chinese Traditional (BIG5)",
                                 L"Cyrillic (ISO-8859-5)",
                                 L"Cyrillic (Windows-1251)",
                                 L"Cyrillic (KOI8-R)",
                                 L"Greek (ISO-8859-7)",
                                 L"Greek (Windows-1253)",
                                 L"Hebrew (ISO-8859-8)",
                                 L"Hebrew (Windows-1255)",
                                 L"Japanese (EUC-JP)",
                                 L"Japanese (ISO-2022-JP)",
                                 L"Japanese (SHIFT_JIS)",
                                 L"Korean (KSC5601)",
                                 L"Korean (EUC-KR)",
                                 L"Thai (Windows-874)",
                                 L"Turkish (ISO-8859-9)",
                                 L"Turkish (Windows-1254)",
                                 L"Unicode (UTF-8)",
                                 L"US (US-ASCII)",
                                 L"US/Western European (ISO-8859-1)",
                                 L"US/Western European (Windows-1252)",
                                 L"Vietnamese (Windows-1258)"};

const int kCount = static_cast<int>(std::size(kNames));

} // namespace

int CCharacterSet::GetCount() const
{
    return kCount;
}

wxString CCharacterSet::GetName(int index) const
{
    return index >= 0 && index < kCount ? wxString(kNames[index]) : wxString();
}

wxString CCharacterSet::GetCharset(int index) const
{
    return index >= 0 && index < kCount ? GetTextInParentheses(kNames[index]) : wxString();
}

int CCharacterSet::FindCharset(const wxString& charset) const
{
    for (int i = kCount - 1; i >= 0; --i)
        if (GetCharset(i).IsSameAs(charset, false))
            return i;
    return -1;
}

#include "core/LanguageID.h"

#include <iterator>

namespace
{

struct Language
{
    const wchar_t* code;
    const wchar_t* name;
};

const Language kLanguages[] = {
    {L"af", L"Afrikaans"},
    {L"sq", L"Albanian"},
    {L"ar", L"Arabic"},
    {L"ar-dz", L"Arabic (Algeria)"},
    {L"ar-bh", L"Arabic (Bahrain)"},
    {L"ar-eg", L"Arabic (Egypt)"},
    {L"ar-iq", L"Arabic (Iraq)"},
    {L"ar-jo", L"Arabic (Jordan)"},
    {L"ar-kw", L"Arabic (Kuwait)"},
    {L"ar-lb", L"Arabic (Lebanon)"},
    {L"ar-ly", L"Arabic (Libya)"},
    {L"ar-ma", L"Arabic (Morocco)"},
    {L"ar-om", L"Arabic (Oman)"},
    {L"ar-qa", L"Arabic (Qatar)"},
    {L"ar-sa", L"Arabic (Saudi Arabia)"},
    {L"ar-se", L"Arabic (Syria)"},
    {L"ar-tn", L"Arabic (Tunisia)"},
    {L"ar-ae", L"Arabic (U.A.E.)"},
    {L"ar-ye", L"Arabic (Yemen)"},
    {L"hy", L"Armenian"},
    {L"as", L"Assamese"},
    {L"az-az-cyrl", L"Azeri (Cyrillic)"},
    {L"az-az-latn", L"Azeri (Latin)"},
    {L"eu", L"Basque"},
    {L"be", L"Belarusian"},
    {L"bn", L"Bengali"},
    {L"bg", L"Bulgarian"},
    {L"ca", L"Catalan"},
    {L"zh", L"Chinese"},
    {L"zh-cn", L"Chinese (PRC)"},
    {L"zh-hk", L"Chinese (Hong Kong SAR)"},
    {L"zh-sg", L"Chinese (Singapore)"},
    {L"zh-tw", L"Chinese (Taiwan)"},
    {L"hr", L"Croatian"},
    {L"cs", L"Czech"},
    {L"da", L"Danish"},
    {L"div", L"Divehi"},
    {L"nl-be", L"Dutch (Belgium)"},
    {L"nl", L"Dutch (Netherlands)"},
    {L"en", L"English"},
    {L"en-au", L"English (Australia)"},
    {L"en-bz", L"English (Belize)"},
    {L"en-ca", L"English (Canada)"},
    {L"en-ie", L"English (Ireland)"},
    {L"en-jm", L"English (Jamaica)"},
    {L"en-nz", L"English (New Zealand)"},
    {L"en-ph", L"English (Philippines)"},
    {L"en-za", L"English (South Africa)"},
    {L"en-tt", L"English (Trinidad)"},
    {L"en-gb", L"English (United Kingdom)"},
    {L"en-us", L"English (United States)"},
    {L"en-zw", L"English (Zimbabwe)"},
    {L"et", L"Estonian"},
    {L"fo", L"Faeroese"},
    {L"fa", L"Farsi"},
    {L"fi", L"Finnish"},
    {L"fr-be", L"French (Belgium)"},
    {L"fr-ca", L"French (Canada)"},
    {L"fr", L"French (France)"},
    {L"fr-lu", L"French (Luxembourg)"},
    {L"fr-mc", L"French (Monaco)"},
    {L"fr-ch", L"French (Switzerland)"},
    {L"mk", L"FYRO Macedonian"},
    {L"ga", L"Gaelic"},
    {L"gd", L"Gaelic (Scots"},
    {L"gl", L"Galician"},
    {L"ka", L"Georgian"},
    {L"de-at", L"German (Austria)"},
    {L"de", L"German (Germany)"},
    {L"de-li", L"German (Liechtenstein)"},
    {L"de-lu", L"German (Luxembourg)"},
    {L"de-ch", L"German (Switzerland)"},
    {L"el", L"Greek"},
    {L"gu", L"Gujarati"},
    {L"he", L"Hebrew"},
    {L"hi", L"Hindi"},
    {L"hu", L"Hungarian"},
    {L"is", L"Icelandic"},
    {L"id", L"Indonesian"},
    {L"it", L"Italian (Italy)"},
    {L"it-ch", L"Italian (Switzerland)"},
    {L"ja", L"Japanese"},
    {L"kn", L"Kannada"},
    {L"kk", L"Kazakh"},
    {L"kok", L"Konkani"},
    {L"ko", L"Korean"},
    {L"lv", L"Latvian"},
    {L"lt", L"Lithuanian"},
    {L"mk", L"Macedonian (FYROM)"},
    {L"ml", L"Malayalam"},
    {L"ms", L"Malaysian"},
    {L"mt", L"Maltese"},
    {L"mr", L"Marathi"},
    {L"ne", L"Nepali (India)"},
    {L"no", L"Norwegian"},
    {L"nb-no", L"Norwegian (Bokmal)"},
    {L"nn-no", L"Norweigan (Nynorsk)"},
    {L"or", L"Oriya"},
    {L"pl", L"Polish"},
    {L"pt-br", L"Portuguese (Brazil)"},
    {L"pt", L"Portuguese (Portugal)"},
    {L"pa", L"Punjabi"},
    {L"ro", L"Romanian"},
    {L"ru", L"Russian"},
    {L"sa", L"Sanskrit"},
    {L"sr-cyrl", L"Serbian (Cyrillic)"},
    {L"sr", L"Serbian (Latin)"},
    {L"sk", L"Slovak"},
    {L"sl", L"Slovenian"},
    {L"es", L"Spanish"},
    {L"es-ar", L"Spanish (Argentina)"},
    {L"es-bo", L"Spanish (Bolivia)"},
    {L"es-cl", L"Spanish (Chile)"},
    {L"es-co", L"Spanish (Colombia)"},
    {L"es-cr", L"Spanish (Costa Rica)"},
    {L"es-do", L"Spanish (Dominican Republic)"},
    {L"es-ec", L"Spanish (Ecuador)"},
    {L"es-sv", L"Spanish (El Salvador)"},
    {L"es-gt", L"Spanish (Guatemala)"},
    {L"es-hn", L"Spanish (Honduras)"},
    {L"es-mx", L"Spanish (Mexico)"},
    {L"es-ni", L"Spanish (Nicaragua)"},
    {L"es-pa", L"Spanish (Panama)"},
    {L"es-py", L"Spanish (Paraguay)"},
    {L"es-pe", L"Spanish (Peru)"},
    {L"es-pr", L"Spanish (Puerto Rico)"},
    {L"es-uy", L"Spanish (Uruguay)"},
    {L"es-ve", L"Spanish (Venezuela)"},
    {L"sx", L"Sutu"},
    {L"sw", L"Swahili"},
    {L"sv", L"Swedish"},
    {L"sv-fi", L"Swedish (Finland)"},
    {L"syr", L"Syriac"},
    {L"ta", L"Tamil"},
    {L"tt", L"Tatar"},
    {L"te", L"Telugu"},
    {L"th", L"Thai"},
    {L"tn", L"Tswana"},
    {L"tr", L"Turkish"},
    {L"uk", L"Ukrainian"},
    {L"ur", L"Urdu"},
    {L"uz", L"Uzbek"},
    {L"uz-uz-cyrl", L"Uzbek (Cyrillic)"},
    {L"uz-uz-latn", L"Uzbek (Latin)"},
    {L"vi", L"Vietnamese"},
    {L"cy", L"Welsh"},
    {L"xh", L"Xhosa"},
    {L"ji", L"Yiddish"},
    {L"zu", L"Zulu"},
};

const int kCount = static_cast<int>(std::size(kLanguages));

const Language kTranslationLanguages[] = {
    {L"en", L"English"},    {L"fr", L"French"},    {L"de", L"German"},     {L"it", L"Italian"},   {L"es", L"Spanish"},
    {L"pt", L"Portuguese"}, {L"ru", L"Russian"},   {L"jp", L"Japanese"},   {L"zh", L"Chinese"},   {L"kr", L"Korean"},
    {L"ar", L"Arabic"},     {L"hi", L"Hindi"},     {L"id", L"Indonesian"}, {L"ms", L"Malay"},     {L"th", L"Thai"},
    {L"vi", L"Vietnamese"}, {L"tr", L"Turkish"},   {L"gr", L"Greek"},      {L"he", L"Hebrew"},    {L"nl", L"Dutch"},
    {L"pl", L"Polish"},     {L"sv", L"Swedish"},   {L"da", L"Danish"},     {L"no", L"Norwegian"}, {L"fi", L"Finnish"},
    {L"cz", L"Czech"},      {L"hu", L"Hungarian"}, {L"ro", L"Romanian"},   {L"sk", L"Slovak"},
};

const unsigned int kTranslationCount = static_cast<unsigned int>(std::size(kTranslationLanguages));

} // namespace

int CLanguageID::GetCount() const
{
    return kCount;
}

wxString CLanguageID::GetName(int index) const
{
    return index >= 0 && index < kCount ? wxString(kLanguages[index].name) : wxString();
}

wxString CLanguageID::GetCode(int index) const
{
    return index >= 0 && index < kCount ? wxString(kLanguages[index].code) : wxString();
}

int CLanguageID::FindCode(const wxString& code) const
{
    for (int i = kCount - 1; i >= 0; --i)
        if (code.IsSameAs(kLanguages[i].code, false))
            return i;
    return -1;
}

unsigned int GetTranslationLanguageCount()
{
    return kTranslationCount;
}

wxString GetTranslationLanguageName(unsigned int index)
{
    return kTranslationLanguages[index < kTranslationCount ? index : 0].name;
}

wxString GetTranslationLanguageCode(unsigned int index)
{
    return kTranslationLanguages[index < kTranslationCount ? index : 0].code;
}

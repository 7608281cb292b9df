// Installs a small German translation catalogue, built in memory in the
// binary .mo format, for as long as the object lives. The tests otherwise run
// without translations, and none are installed again afterwards.
#pragma once

#include <wx/translation.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TestCatalog
{
public:
    // Original text to translation, UTF-8.
    using Entries = std::map<std::string, std::string>;

    explicit TestCatalog(const Entries& entries)
    {
        auto* translations = new wxTranslations;
        translations->SetLanguage("de");
        translations->SetLoader(new Loader(BuildMo(entries)));
        translations->AddCatalog("corvela-test");
        wxTranslations::Set(translations);
    }

    ~TestCatalog() { wxTranslations::Set(nullptr); }

    TestCatalog(const TestCatalog&) = delete;
    TestCatalog& operator=(const TestCatalog&) = delete;

private:
    class Loader : public wxTranslationsLoader
    {
    public:
        explicit Loader(std::string mo) : m_mo(std::move(mo)) {}
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
        {
            if (lang != "de")
                return nullptr;
            return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_mo.data(), m_mo.size()), domain);
        }
        wxArrayString GetAvailableTranslations(const wxString&) const override
        {
            wxArrayString langs;
            langs.Add("de");
            return langs;
        }

    private:
        std::string m_mo;
    };

    static void Put32(std::string& out, size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xFF); // little-endian catalogue
    }

    // The .mo layout: magic, revision, count, offsets of the two string
    // tables, an empty hash table, then the strings, NUL-terminated.
    static std::string BuildMo(Entries entries)
    {
        entries[""] = "Content-Type: text/plain; charset=UTF-8\n";
        const uint32_t n = uint32_t(entries.size());
        const uint32_t originals = 28;
        const uint32_t translations = originals + 8 * n;
        const uint32_t data = translations + 8 * n;
        std::string out(data, '\0');
        Put32(out, 0, 0x950412de);
        Put32(out, 8, n);
        Put32(out, 12, originals);
        Put32(out, 16, translations);
        Put32(out, 24, data);
        uint32_t i = 0;
        for (const auto& [original, translation] : entries)
        {
            Put32(out, originals + 8 * i, uint32_t(original.size()));
            Put32(out, originals + 8 * i + 4, uint32_t(out.size()));
            out += original;
            out += '\0';
            ++i;
        }
        i = 0;
        for (const auto& entry : entries)
        {
            Put32(out, translations + 8 * i, uint32_t(entry.second.size()));
            Put32(out, translations + 8 * i + 4, uint32_t(out.size()));
            out += entry.second;
            out += '\0';
            ++i;
        }
        return out;
    }
};

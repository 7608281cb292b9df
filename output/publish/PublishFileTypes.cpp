#include "output/publish/PublishFileTypes.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"

namespace
{
const char* const kCategories[] = {
    "Animation Files (json, riv)",  "Audio Files (mp3, ogg, wav)",
    "HTML files (html, php, css)",  "Image Files (jpg, jpeg, png, gif, webp)",
    "JavaScript files (js)",        "PDF files (pdf)",
    "Video Files (mp4, webm, ogv)", "Zip Files (zip, rar, 7z)",
};
} // namespace

namespace PublishFileTypes
{
size_t GetCategoryCount()
{
    return sizeof(kCategories) / sizeof(kCategories[0]);
}

wxString GetCategoryLabel(size_t index)
{
    return index < GetCategoryCount() ? wxString::FromUTF8(kCategories[index]) : wxString();
}

wxArrayString GetCategoryLabels()
{
    wxArrayString labels;
    for (size_t i = 0; i < GetCategoryCount(); ++i)
        labels.Add(GetCategoryLabel(i));
    return labels;
}

wxString GetLabelExtensionText(const wxString& label)
{
    const size_t open = label.find('(');
    if (open == wxString::npos)
        return label;
    wxString text = label.Mid(open + 1);
    TrimRightChars(text, wxS(")"));
    return text;
}

wxArrayString GetLabelExtensions(const wxString& label)
{
    wxArrayString extensions;
    SplitString(GetLabelExtensionText(label), wxS(","), extensions);
    return extensions;
}

std::vector<bool> ApplyFileTypes(const wxString& fileTypes, const wxArrayString& labels)
{
    wxArrayString stored;
    SplitString(fileTypes, wxS(","), stored);
    std::unordered_set<std::wstring> wanted;
    for (const wxString& piece : stored)
        wanted.insert(piece.ToStdWstring());

    std::vector<bool> checked(labels.size(), false);
    for (size_t i = 0; i < labels.size(); ++i)
    {
        for (const wxString& extension : GetLabelExtensions(labels[i]))
        {
            if (wanted.count(extension.ToStdWstring()))
            {
                checked[i] = true;
                break;
            }
        }
    }
    return checked;
}

wxString CollectFileTypes(const std::vector<bool>& checked, const wxArrayString& labels)
{
    wxString text;
    for (size_t i = 0; i < labels.size() && i < checked.size(); ++i)
    {
        if (checked[i])
            text << GetLabelExtensionText(labels[i]) << wxS(", ");
    }
    TrimRightChars(text, wxS(" ,"));
    return text;
}
} // namespace PublishFileTypes

CPublishFileFilter::CPublishFileFilter(const wxString& filterText)
{
    wxArrayString pieces;
    SplitString(filterText, wxS(","), pieces);
    for (const wxString& piece : pieces)
    {
        if (!piece.empty())
            m_extensions.insert(piece.ToStdWstring());
    }
}

bool CPublishFileFilter::Matches(const wxString& fileName) const
{
    if (m_extensions.empty())
        return true;
    const wxString extension = GetFileExtension(fileName);
    return !extension.empty() && m_extensions.count(extension.ToStdWstring()) != 0;
}

// One entry of a news list: a headline of the news-feed ticker or an item of
// the RSS feed object.
#pragma once

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CHeadLine : public wxObject
{
public:
    // Empty texts, the link "http://" and the current date and time.
    CHeadLine();
    CHeadLine(const CHeadLine& other);
    CHeadLine& operator=(const CHeadLine& other);
    ~CHeadLine() override;

    // Reads or writes the record: a record version (written as 100, read
    // and ignored), the four texts and the date. Returns whether the archive
    // is still OK.
    virtual bool Serialize(wxSerialize& archive);

    // The headline (the RSS item's title).
    wxString m_Subject;
    // The text under the headline.
    wxString m_Description;
    // Where the headline leads: a URL or a "smartlink://page" link.
    wxString m_Link;
    // A local media file announced as the RSS item's enclosure.
    wxString m_Enclosure;
    // The publication date.
    wxDateTime m_Date;

private:
    wxDECLARE_DYNAMIC_CLASS(CHeadLine);
};

// An owning list of headlines: adding or copying stores deep copies, removing
// deletes (null entries allowed).
WX_DECLARE_OBJARRAY(CHeadLine, CHeadLineArray);

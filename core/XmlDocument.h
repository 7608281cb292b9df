// The program's small XML document model. It reads its own XML files and
// XML-like text into a tree of CXmlElement objects without validating
// anything, lets callers walk, query and change the tree, and writes it back
// as tab-indented XML with CR LF line ends. Element texts are held in their
// escaped form; GetText and GetChildText decode them. The JSON reader
// (ParseJson, LoadJson) fills the same tree.
#pragma once

#include "core/XmlElement.h"

#include <wx/string.h>

class CXmlDocument
{
public:
    CXmlDocument();
    virtual ~CXmlDocument();

    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Empties the tree: the root loses its children, name, attributes and
    // text and becomes the element that receives parsed content.
    void Clear();

    // Clears the document and parses the text into the tree. Never fails:
    // malformed text gives whatever tree the reading rules produce.
    bool Parse(const wxString& text);

    // Reads the file (encoding detected automatically), removes every line
    // feed, carriage return and tab and parses the result. Returns false,
    // leaving the document unchanged, when the file does not exist or cannot
    // be read.
    bool Load(const wxString& path);

    // The whole document as XML: the declaration naming the encoding, then
    // the root and its descendants.
    wxString ToString();

    // Writes ToString() to the file in the encoding that the declaration
    // names. Returns false when the file cannot be written or the text cannot
    // be expressed in that encoding.
    bool Save(const wxString& path);

    void SetEncoding(const wxString& encoding) { m_encoding = encoding; }
    const wxString& GetEncoding() const { return m_encoding; }

    // The text last given to Parse.
    const wxString& GetSource() const { return m_source; }

    // When set, Parse keeps tabs and line breaks outside tags and does not
    // trim element texts.
    void SetPreserveWhitespace(bool preserve) { m_preserveWhitespace = preserve; }
    bool GetPreserveWhitespace() const { return m_preserveWhitespace; }

    CXmlElement* GetRoot() { return &m_root; }

    // Child iteration: one cursor per element, so nesting two iterations over
    // the same element loses the outer one's place.
    CXmlElement* GetFirstChild(CXmlElement* element);
    CXmlElement* GetNextChild(CXmlElement* element);
    // The first child named exactly so (case-sensitive); GetNextChild then
    // continues after it.
    CXmlElement* FindChild(CXmlElement* element, const wxString& name);

    // Appends a new child: the name trimmed, the text escaped (quotes kept),
    // the attribute text parsed into the attribute lists. Returns nullptr, and
    // adds nothing, when the parent is missing.
    CXmlElement* AddElement(CXmlElement* parent, const wxString& name, const wxString& text = wxEmptyString,
                            const wxString& attributes = wxEmptyString);

    // The decoded text of the first child with that name; empty when there is
    // none.
    wxString GetChildText(CXmlElement* element, const wxString& name);
    // Gives the first child with that name the escaped text and, when the
    // attribute text is not empty, those attributes; adds the child when it
    // does not exist.
    void SetChildText(CXmlElement* element, const wxString& name, const wxString& text,
                      const wxString& attributes = wxEmptyString);

    // The element's text with entities decoded.
    static wxString GetText(const CXmlElement* element);
    // Named HTML entities and numeric character references decoded.
    static wxString DecodeEntities(const wxString& text);
    // "&", "<" and ">" as entities, quotes too when asked, every character
    // from 128 up as a decimal reference; stops at the first NUL character.
    static wxString EscapeText(const wxString& text, bool escapeQuotes = false);

    // Removes the child from the parent's list without deleting it; the
    // caller owns it afterwards.
    static void DetachChild(CXmlElement* parent, CXmlElement* child);
    // Appends an existing element, which the parent then owns.
    static void AppendChild(CXmlElement* parent, CXmlElement* child);
    // Searches the element below the start element (the root when none),
    // depth first, and deletes it with its subtree. Returns whether it was
    // found.
    bool DeleteElement(CXmlElement* element, CXmlElement* start = nullptr);

    // Reads JSON text into the tree under a root named "JSON". Returns 0 on
    // success, -2 for invalid and -3 for incomplete text; on failure the
    // document stays empty.
    int ParseJson(const wxString& text);
    // Reads a JSON file (encoding detected automatically) with ParseJson.
    // Returns -3, leaving the document unchanged, when the file is missing or
    // cannot be read.
    int LoadJson(const wxString& path);

    // The top element; Parse gives it the name and attributes of the first
    // tag, builders set them directly.
    CXmlElement m_root;

private:
    bool m_preserveWhitespace = false;
    wxString m_source;
    wxString m_encoding;
    // The element that receives text and new children while parsing.
    CXmlElement* m_current = nullptr;
};

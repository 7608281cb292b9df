// A forgiving, single-pass HTML tokenizer and the node tree it builds.
//
// The tokenizer is written for the pages the program generates itself and for
// the HTML that users insert by hand; it is not an HTML5 parser. It never
// rejects input, keeps every text run, comment and script character for
// character, keeps the case of tag and attribute names, and builds nesting
// only from end tags that it can match against an element of the top level.
// Published pages and stored projects depend on these rules, including the
// odd ones ("a < b" in text starts a tag, "</script >" does not end a
// script).
//
// The nodes write themselves back as HTML (formatted or plain), give their
// text, and can turn pixel geometry into percentages.
//
// Every walk over the tree (writing, text extraction, scaling, destruction)
// runs with an explicit stack, so arbitrarily deep nesting cannot overflow
// the call stack.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CHtmlParser
{
public:
    class CHtmlNode;
    class CHtmlElement;
    class CHtmlElementClose;
    class CHtmlComment;
    class CSgmlComment;
    class CHtmlScript;
    class CHtmlStyleSheet;
    class CHtmlText;
    class CHtmlPHP;
    class CHtmlASP;
    class CHtmlAttribute;
    class CHtmlAttributeCollection;
    class CHtmlNodeCollection;
    class CHtmlDocument;

    // An ordered list of nodes; it owns them and deletes them with itself.
    class CHtmlNodeCollection
    {
    public:
        // owner: the element whose children the collection holds, or none
        // for the top level of a document.
        explicit CHtmlNodeCollection(CHtmlElement* owner = nullptr) : m_owner(owner) {}
        virtual ~CHtmlNodeCollection();
        CHtmlNodeCollection(const CHtmlNodeCollection&) = delete;
        CHtmlNodeCollection& operator=(const CHtmlNodeCollection&) = delete;

        CHtmlElement* GetOwner() const { return m_owner; }
        size_t GetCount() const { return m_nodes.size(); }
        bool IsEmpty() const { return m_nodes.empty(); }
        CHtmlNode* Item(size_t index) const { return m_nodes[index]; }
        CHtmlNode* operator[](size_t index) const { return m_nodes[index]; }

        // Appends the node (the collection takes it over) and makes the
        // owner its parent.
        void Add(CHtmlNode* node);

        // The first element, in order, whose name (line breaks removed)
        // equals the name ignoring case; otherwise the first element one of
        // whose direct children is such an element (the element of this
        // collection is returned, not the child). None when nothing matches.
        CHtmlElement* FindElement(const wxString& name) const;

        // Each node in order, written one level deeper than `level`; the
        // level is restored. A level below 0 selects compact output.
        void WriteFormatted(wxString& out, int& level);
        // Each node in order, written plain (XHTML style).
        void WriteHtml(wxString& out);
        // The text of every node in order, without tags, scripts, styles and
        // comments. AppendText is the same operation under the name the site
        // search index uses.
        void GetText(wxString& out) const;
        void AppendText(wxString& out) const { GetText(out); }
        // The text that lies, at any depth, inside elements named `tag`
        // (case-sensitive); "*" collects all text. GetTagText is the same
        // operation under the name (and argument order) the site check uses.
        virtual void GetTextOfTag(wxString& out, const wxString& tag) const;
        void GetTagText(const wxString& tag, wxString& out) const { GetTextOfTag(out, tag); }
        // Converts pixel geometry of each node into percentages of the size.
        void ScaleSize(int width, int height);

    private:
        friend class CHtmlParser;

        CHtmlElement* m_owner;
        std::vector<CHtmlNode*> m_nodes;
    };

    // Base of all nodes.
    class CHtmlNode
    {
    public:
        // Node kinds returned by GetType.
        enum
        {
            TypeElement = 1,
            TypeElementClose = 2,
            TypeComment = 3,
            TypeScript = 4,
            TypeStyleSheet = 5,
            TypeText = 6,
            TypeSgmlComment = 7,
            TypePHP = 8,
            TypeASP = 9
        };

        CHtmlNode() = default;
        CHtmlNode(const CHtmlNode&) = delete;
        CHtmlNode& operator=(const CHtmlNode&) = delete;
        virtual ~CHtmlNode() = default;

        virtual int GetType() const = 0;
        // Appends the node formatted: lines that begin with a tag are
        // re-indented by three spaces per level; a level below 0 drops the
        // white space between tags instead.
        virtual void WriteFormatted(wxString& out, int& level) = 0;
        // Appends the node plain, in XHTML style.
        virtual void WriteHtml(wxString& out) = 0;
        // Appends the node's text without markup (only text runs give text).
        virtual void GetText(wxString& out) const {}
        // Appends the text inside elements named `tag`; see the collection.
        virtual void GetTextOfTag(wxString& out, const wxString& tag) const {}
        // Converts pixel positions and sizes into percentages of the size.
        virtual void ScaleSize(int width, int height) {}

        // The element whose children hold the node; none at the top level.
        CHtmlElement* GetParent() const { return m_parent; }

    private:
        friend class CHtmlNodeCollection;
        CHtmlElement* m_parent = nullptr;
    };

    // A node that holds one text: the contents of a text run, comment,
    // declaration, script, style sheet, PHP or ASP block, or the name of an
    // end tag.
    class CHtmlTextNode : public CHtmlNode
    {
    public:
        explicit CHtmlTextNode(const wxString& text) : m_text(text) {}
        const wxString& GetContentRef() const { return m_text; }
        wxString GetContent() const { return m_text; }

    protected:
        wxString m_text;
    };

    class CHtmlElementClose : public CHtmlTextNode
    {
    public:
        explicit CHtmlElementClose(const wxString& name) : CHtmlTextNode(name) {}
        int GetType() const override { return TypeElementClose; }
        const wxString& GetName() const { return m_text; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlComment : public CHtmlTextNode
    {
    public:
        explicit CHtmlComment(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypeComment; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    // "<!" ... ">" that is not a comment, such as the document type.
    class CSgmlComment : public CHtmlComment
    {
    public:
        explicit CSgmlComment(const wxString& text) : CHtmlComment(text) {}
        int GetType() const override { return TypeSgmlComment; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlScript : public CHtmlTextNode
    {
    public:
        explicit CHtmlScript(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypeScript; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlStyleSheet : public CHtmlTextNode
    {
    public:
        explicit CHtmlStyleSheet(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypeStyleSheet; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlText : public CHtmlTextNode
    {
    public:
        explicit CHtmlText(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypeText; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
        void GetText(wxString& out) const override;
        void GetTextOfTag(wxString& out, const wxString& tag) const override;
    };

    class CHtmlPHP : public CHtmlTextNode
    {
    public:
        explicit CHtmlPHP(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypePHP; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlASP : public CHtmlTextNode
    {
    public:
        explicit CHtmlASP(const wxString& text) : CHtmlTextNode(text) {}
        int GetType() const override { return TypeASP; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
    };

    class CHtmlAttribute
    {
    public:
        CHtmlAttribute(const wxString& name, const wxString& value) : m_name(name), m_value(value) {}

        // Name as read (case kept).
        const wxString& GetName() const { return m_name; }
        // Value as read, without its quotes; empty when it had none.
        wxString GetValue() const { return m_value; }
        const wxString& GetValueRef() const { return m_value; }
        void SetValue(const wxString& value) { m_value = value; }

        // The attribute as HTML text (name="value"); see the writers.
        wxString ToHtml() const;
        // Appends ToHtml to the text.
        void AppendHtml(wxString& out) const;

    private:
        wxString m_name;
        wxString m_value;
    };

    // The attributes of an element in source order. The collection frees
    // only its array; the element deletes the attributes.
    class CHtmlAttributeCollection
    {
    public:
        size_t GetCount() const { return m_items.size(); }
        CHtmlAttribute* Item(size_t index) const { return m_items[index]; }
        CHtmlAttribute* operator[](size_t index) const { return m_items[index]; }
        void Add(CHtmlAttribute* attribute) { m_items.push_back(attribute); }
        // Takes the attribute out of the array without deleting it.
        void RemoveAt(size_t index) { m_items.erase(m_items.begin() + index); }
        // The first attribute whose name equals the name ignoring case.
        CHtmlAttribute* FindAttribute(const wxString& name) const;

    private:
        friend class CHtmlElement;
        friend class CHtmlParser;
        std::vector<CHtmlAttribute*> m_items;
    };

    class CHtmlElement : public CHtmlNode
    {
    public:
        explicit CHtmlElement(const wxString& name);
        ~CHtmlElement() override;

        int GetType() const override { return TypeElement; }
        void WriteFormatted(wxString& out, int& level) override;
        void WriteHtml(wxString& out) override;
        void GetText(wxString& out) const override;
        void GetTextOfTag(wxString& out, const wxString& tag) const override;
        void ScaleSize(int width, int height) override;

        // The name exactly as read (case kept, line breaks included).
        const wxString& GetName() const { return m_name; }
        // The name without line feeds and carriage returns, case kept.
        wxString GetTagName() const;

        CHtmlNodeCollection& GetChildren() { return m_children; }
        const CHtmlNodeCollection& GetChildren() const { return m_children; }
        CHtmlAttributeCollection& GetAttributes() { return m_attributes; }
        const CHtmlAttributeCollection& GetAttributes() const { return m_attributes; }
        // The value of the first attribute whose name equals the name
        // ignoring case; empty when there is none.
        wxString GetAttributeValue(const wxString& name) const;

        // The start tag ended in "/>".
        bool IsSelfClosing() const { return m_selfClosing; }
        // An end tag has been matched to the element.
        bool IsClosed() const { return m_closed; }

    private:
        friend class CHtmlParser;

        wxString m_name;
        CHtmlNodeCollection m_children;
        CHtmlAttributeCollection m_attributes;
        bool m_selfClosing = false;
        bool m_closed = false;
    };

    // A parsed page: the top level of the tree. Deleting it deletes the tree.
    class CHtmlDocument
    {
    public:
        CHtmlNodeCollection& GetNodes() { return m_nodes; }
        const CHtmlNodeCollection& GetNodes() const { return m_nodes; }

    private:
        CHtmlNodeCollection m_nodes;
    };

    CHtmlParser() = default;
    virtual ~CHtmlParser() = default;
    CHtmlParser(const CHtmlParser&) = delete;
    CHtmlParser& operator=(const CHtmlParser&) = delete;

    // Tokenizes the text into a new document, which the caller owns. Never
    // fails: malformed input is absorbed by fixed rules.
    CHtmlDocument* Parse(const wxString& text);

    // The page being parsed, named in the warning about an unterminated
    // PHP, script or style block (no warning while it is empty).
    wxString m_pageName;

protected:
    // Node hooks. All but OnEndTag append the node to the document's top
    // level; OnEndTag closes the matching element and deletes the node.
    virtual void OnText(CHtmlDocument* document, CHtmlText* node);
    virtual void OnScript(CHtmlDocument* document, CHtmlScript* node);
    virtual void OnPHP(CHtmlDocument* document, CHtmlPHP* node);
    virtual void OnStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node);
    virtual void OnElement(CHtmlDocument* document, CHtmlElement* node);
    virtual void OnEndTag(CHtmlDocument* document, CHtmlElementClose* node);
    virtual void OnComment(CHtmlDocument* document, CHtmlComment* node);

    // Finds, from the end of the collection backwards, the last element
    // named `name` (ignoring case) that has no children, is not
    // self-closing and is not closed; moves every node after it into its
    // children and marks it closed. Nothing happens when there is none.
    void CloseElement(CHtmlNodeCollection* collection, const wxString& name);

private:
    // Takes the next character; 0 marks the end of the input.
    wxChar Take()
    {
        if (m_pos < m_length)
            return m_data[m_pos++];
        return 0;
    }
    // Index in the source of the current character c, or the end of the
    // source when c is the end mark.
    size_t IndexOf(wxChar c) const { return c ? m_pos - 1 : m_length; }
    wxString Slice(size_t from, size_t to) const;
    void SkipSpaces(wxChar& c);

    CHtmlNode* ReadTag(wxChar& c);
    CHtmlNode* ReadStartTag(wxChar& c);
    wxString ReadName(wxChar& c);
    wxString ReadAttributeValue(wxChar& c, bool& selfClosing);
    CHtmlText* ReadText(wxChar& c);
    wxString ReadComment(wxChar& c);
    wxString ReadDeclaration(wxChar& c);
    wxString ReadAsp(wxChar& c);
    wxString ReadPHP(wxChar& c);
    wxString ReadScript(wxChar& c);
    wxString ReadStyle(wxChar& c);
    wxString ReadUntil(const wchar_t* terminator, wxChar& c, const char* reason);
    wxString ReadStyleContents(wxChar& c, const char* reason);
    // reason: the untranslated text of the block's parser error.
    void ReportUnterminated(const char* reason) const;

    // Candidate elements for CloseElement, by lower-case name, so that end
    // tags find their element without scanning the whole top level.
    struct OpenElement
    {
        CHtmlElement* element;
        size_t position;
    };
    void IndexOpenElements(CHtmlNodeCollection* collection);

    wxString m_source;
    const wxChar* m_data = nullptr;
    size_t m_length = 0;
    size_t m_pos = 0;

    CHtmlNodeCollection* m_indexed = nullptr;
    size_t m_indexedCount = 0;
    std::unordered_map<std::wstring, std::vector<OpenElement>> m_openElements;
    std::wstring m_key;                           // scratch for the lower-case names looked up
    std::vector<CHtmlAttribute*> m_tagAttributes; // scratch for the attributes of the tag being read
};

// True when the text is empty or only spaces and tabs follow its last line
// feed or carriage return (or make up all of it).
bool IsLineBlank(const wxString& text);

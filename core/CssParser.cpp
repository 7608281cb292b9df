#include "core/CssParser.h"
#include "core/CssTextSplit.h"
#include "core/XmlFile.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <climits>
#include <string>
#include <unordered_set>

namespace
{
// Parsing works on the characters of the input directly; buffers are plain
// wide strings, turned into wxString only where a result is stored.
using Buffer = std::wstring;

const wchar_t StandardMedia[] = L"standard";

// Characters of property names and values that one Parse may store: this many
// per character of the text, plus a fixed allowance.
constexpr size_t StoreBudgetPerCharacter = 16;
constexpr size_t StoreBudgetBase = 1 << 20;
constexpr size_t StoreCostPerEntry = 16;

// The punctuation characters of the parser, as a table over ASCII.
struct SpecialTable
{
    bool special[128] = {};
    constexpr SpecialTable()
    {
        const char* characters = "{};:()@='\"/,\\!$%&*+.<>?[]^`|~";
        for (; *characters; ++characters)
            special[int(*characters)] = true;
    }
};
constexpr SpecialTable Specials;

inline bool IsSpecial(wchar_t c)
{
    return unsigned(c) < 128 && Specials.special[c];
}

// Selectors are compared ignoring case through this key; ASCII letters are
// folded directly, other letters by the platform's wide-character mapping.
template <class Text> std::wstring LowerCaseOf(const Text& text)
{
    std::wstring lower(text.length(), L'\0');
    size_t i = 0;
    for (wchar_t c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = wchar_t(c + ('a' - 'A'));
        else if (unsigned(c) >= 128)
            c = wchar_t(wxTolower(c));
        lower[i++] = c;
    }
    return lower;
}

// Stores a "background" shorthand through `store` (property, value) as the
// longhand properties its words stand for.
template <class Store> void ExpandBackground(const wxString& value, Store&& store)
{
    wxArrayString words;
    SplitAndTrim(value, ' ', words);
    wxString position;
    for (const wxString& word : words)
    {
        if (word.Contains(wxS("url(")))
        {
            store(wxS("background-image"), word);
        }
        else if (word.Contains(wxS("#")) || word.Contains(wxS("rgba")))
        {
            store(wxS("background-color"), word);
        }
        else if (word == wxS("none"))
        {
            store(wxS("background-image"), wxS("none"));
            store(wxS("background-color"), wxS("transparent"));
        }
        else if (word.Contains(wxS("repeat")))
        {
            store(wxS("background-repeat"), word);
        }
        else if (word == wxS("fixed") || word == wxS("scroll"))
        {
            store(wxS("background-attachment"), word);
        }
        else
        {
            position << ' ' << word;
        }
    }
    position.Trim(true).Trim(false);
    if (!position.empty())
        store(wxS("background-position"), position);
}

bool IsWhite(wchar_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v';
}

// Whitespace as the toolkit's Trim sees it (it also removes form feeds).
bool IsTrimSpace(wchar_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void TrimRight(Buffer& text)
{
    size_t end = text.size();
    while (end > 0 && IsTrimSpace(text[end - 1]))
        --end;
    text.resize(end);
}

void TrimBoth(Buffer& text)
{
    TrimRight(text);
    size_t start = 0;
    while (start < text.size() && IsTrimSpace(text[start]))
        ++start;
    if (start > 0)
        text.erase(0, start);
}

wxString Trimmed(const Buffer& text)
{
    size_t start = 0;
    size_t end = text.size();
    while (end > start && IsTrimSpace(text[end - 1]))
        --end;
    while (start < end && IsTrimSpace(text[start]))
        ++start;
    return wxString(text.data() + start, end - start);
}

bool HoldsBlanksOnly(const Buffer& text)
{
    for (wchar_t c : text)
    {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

bool HoldsWhitespace(const Buffer& text)
{
    for (wchar_t c : text)
    {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r')
            return true;
    }
    return false;
}

// The at-rules the parser knows, tried in this order as case-sensitive
// prefixes of the text after "@".
enum class AtRuleKind
{
    Rule,      // the block is an ordinary rule whose selector is the at-rule
    Statement, // dropped at its ";"
    Group,     // a block of rules read under the at-rule's media text
};

struct AtRule
{
    const wchar_t* name;
    AtRuleKind kind;
};

const AtRule KnownAtRules[] = {
    {L"page", AtRuleKind::Rule},
    {L"font-face", AtRuleKind::Rule},
    {L"charset", AtRuleKind::Statement},
    {L"import", AtRuleKind::Statement},
    {L"namespace", AtRuleKind::Statement},
    {L"media", AtRuleKind::Group},
    {L"-webkit-keyframes", AtRuleKind::Group},
    {L"-moz-keyframes", AtRuleKind::Group},
    {L"-o-keyframes", AtRuleKind::Group},
    {L"-ms-keyframes", AtRuleKind::Group},
    {L"keyframes", AtRuleKind::Group},
    // Conditional and cascade groups hold rules, not declarations.
    {L"supports", AtRuleKind::Group},
    {L"container", AtRuleKind::Group},
    {L"layer", AtRuleKind::Group},
    {L"-moz-document", AtRuleKind::Group},
    {L"document", AtRuleKind::Group},
    {L"scope", AtRuleKind::Group},
    {L"starting-style", AtRuleKind::Group},
};
} // namespace

bool IsCssWhitespace(wxChar c)
{
    return IsWhite(wchar_t(c));
}

bool IsCssSpecialChar(wxChar c)
{
    return IsSpecial(wchar_t(c));
}

int SplitAndTrim(const wxString& text, wxChar separator, wxArrayString& parts)
{
    parts.clear();
    wxStringTokenizer tokens(text, wxString(separator));
    while (tokens.HasMoreTokens())
    {
        wxString part = tokens.GetNextToken();
        part.Trim(true).Trim(false);
        parts.Add(part);
    }
    return int(parts.size());
}

// Walks one text through the six states of the parser. Buffers live for one
// call of CCssParser::Parse.
class CCssTextReader
{
public:
    CCssTextReader(CCssParser& parser, const wxString& text)
        : m_parser(parser), m_text(text.wx_str()), m_size(text.length())
    {
        m_storeBudget = StoreBudgetPerCharacter * m_size + StoreBudgetBase;
        // Tokens are not moved as the list grows; style sheets hold about one
        // token per five to ten characters.
        if (m_parser.m_recording)
            m_parser.m_tokens.reserve(m_parser.m_tokens.size() + m_size / 4);
        m_property.reserve(std::min<size_t>(m_size, 128));
        m_selector.reserve(std::min<size_t>(m_size, 4096));
        m_word.reserve(std::min<size_t>(m_size, 65536));
        m_value.reserve(std::min<size_t>(m_size, 65536));
        m_quoted.reserve(std::min<size_t>(m_size, 65536));
    }

    void Run()
    {
        for (m_pos = 0; m_pos < m_size; ++m_pos)
        {
            const wchar_t c = m_text[m_pos];
            switch (m_state)
            {
            case State::Selector:
                OnSelector(c);
                break;
            case State::Property:
                OnProperty(c);
                break;
            case State::Value:
                OnValue(c);
                break;
            case State::Quoted:
                OnQuoted(c);
                break;
            case State::Comment:
                OnComment(c);
                break;
            case State::Prelude:
                OnPrelude(c);
                break;
            }
        }
    }

private:
    enum class State
    {
        Selector,
        Property,
        Value,
        Quoted,
        Comment,
        Prelude,
    };

    wchar_t Next() const { return m_pos + 1 < m_size ? m_text[m_pos + 1] : 0; }

    bool StartsComment()
    {
        if (Next() != '*')
            return false;
        ++m_pos; // the "*"
        m_commentReturn = m_state;
        m_state = State::Comment;
        return true;
    }

    void StartQuoted(wchar_t c)
    {
        m_quoted.assign(1, c);
        m_closing = c == '(' ? L')' : c;
        m_inQuotes = false;
        m_quotedReturn = m_state;
        m_state = State::Quoted;
    }

    void Record(int kind, const Buffer& text)
    {
        if (m_parser.m_recording)
            m_parser.AddToken(kind, Trimmed(text));
    }
    void Record(int kind, const wxString& text)
    {
        if (m_parser.m_recording)
            m_parser.AddToken(kind, wxString(text).Trim(true).Trim(false));
    }

    void SelectorChanged() { m_partsValid = false; }

    // Whitespace is dropped at the start and after whitespace or ",", so a
    // run of whitespace keeps its first character.
    static void AppendCollapsed(Buffer& text, wchar_t c)
    {
        if (IsWhite(c))
        {
            if (text.empty() || IsWhite(text.back()) || text.back() == ',')
                return;
        }
        text.push_back(c);
    }

    void OnSelector(wchar_t c)
    {
        SelectorChanged();
        if (!IsSpecial(c))
        {
            AppendCollapsed(m_selector, c);
            return;
        }
        switch (c)
        {
        case '\'':
        case '"':
            StartQuoted(c);
            return;
        case '/':
            if (!StartsComment())
                m_selector.push_back(c);
            return;
        case '@':
            if (HoldsBlanksOnly(m_selector))
            {
                MatchAtRule();
                return;
            }
            break;
        default:
            break;
        }

        if (m_unlistedAtRule && c == ';')
        {
            // An unknown statement at-rule ends here; it is written back but
            // leaves no rule.
            m_unlistedAtRule = false;
            if (!m_selector.empty() && m_selector[0] == '@')
                Record(CCssToken::Statement, m_selector);
            m_selector.clear();
            return;
        }
        switch (c)
        {
        case '*':
        {
            const wchar_t next = Next();
            if (next != '.' && next != ':' && next != '[' && next != '#')
                m_selector.push_back(c);
            break;
        }
        case ',':
            TrimBoth(m_selector);
            m_selector.push_back(c);
            break;
        case '{':
            Record(CCssToken::SelectorStart, m_selector);
            m_state = State::Property;
            break;
        case '}':
            CloseAtRuleBlock();
            break;
        default:
            m_selector.push_back(c);
            break;
        }
    }

    void MatchAtRule()
    {
        const wchar_t* rest = m_text + m_pos + 1;
        const size_t available = m_size - m_pos - 1;
        for (const AtRule& rule : KnownAtRules)
        {
            const size_t length = Buffer::traits_type::length(rule.name);
            if (length > available || Buffer::traits_type::compare(rest, rule.name, length) != 0)
                continue;
            m_pos += length;
            m_unlistedAtRule = false;
            switch (rule.kind)
            {
            case AtRuleKind::Rule:
                m_selector.assign(1, '@').append(rule.name);
                break;
            case AtRuleKind::Statement:
                m_selector.assign(1, '@').append(rule.name);
                m_state = State::Value;
                break;
            case AtRuleKind::Group:
                m_prelude.assign(1, '@').append(rule.name);
                m_state = State::Prelude;
                break;
            }
            return;
        }
        // Unknown at-rule: its name and prelude are read as selector text, so
        // a block becomes an ordinary rule and a statement is dropped at ";".
        m_selector.assign(1, '@');
        m_unlistedAtRule = true;
    }

    // "}" in the selector state ends the innermost open at-rule block; the
    // enclosing block's media text is in force again.
    void CloseAtRuleBlock()
    {
        if (m_openBlocks.empty())
        {
            Record(CCssToken::AtRuleEnd, Buffer());
        }
        else
        {
            Record(CCssToken::AtRuleEnd, m_openBlocks.back());
            m_openBlocks.pop_back();
        }
        m_selector.clear();
    }

    // Builds the media text of a grouping at-rule up to its "{".
    void OnPrelude(wchar_t c)
    {
        if (!IsSpecial(c))
        {
            AppendCollapsed(m_prelude, c);
            return;
        }
        switch (c)
        {
        case ',':
            TrimBoth(m_prelude);
            m_prelude.push_back(c);
            break;
        case '/':
            if (!StartsComment())
                m_prelude.push_back(c);
            break;
        case '{':
            TrimBoth(m_prelude);
            Record(CCssToken::AtRuleStart, m_prelude);
            m_openBlocks.push_back(m_prelude);
            m_prelude.clear();
            m_state = State::Selector;
            break;
        case ';':
            // A grouping at-rule written as a statement ("@layer a, b;") has
            // no block: it is written back, and the enclosing media text
            // stays in force.
            Record(CCssToken::Statement, m_prelude);
            m_prelude.clear();
            m_state = State::Selector;
            break;
        default:
            m_prelude.push_back(c);
            break;
        }
    }

    void OnProperty(wchar_t c)
    {
        if (!IsSpecial(c))
        {
            if (!IsWhite(c))
                m_property.push_back(c);
            return;
        }
        switch (c)
        {
        case '/':
            // A comment may also stand between the name and its ":".
            StartsComment();
            break;
        case ';':
            m_property.clear();
            break;
        case '=':
            if (m_property.empty())
                break;
            [[fallthrough]];
        case ':':
            Record(CCssToken::Property, m_property);
            m_state = State::Value;
            break;
        case '\\':
            m_property.push_back(c);
            break;
        case '}':
            Record(CCssToken::BlockEnd, m_selector);
            m_selector.clear();
            SelectorChanged();
            m_property.clear();
            m_unlistedAtRule = false;
            m_state = State::Selector;
            break;
        default:
            break;
        }
    }

    // Adds the current word, trimmed on the right, to the value.
    void AddWord()
    {
        TrimRight(m_word);
        AppendWord();
        m_word.clear();
    }
    void AppendWord()
    {
        if (m_word.empty())
            return;
        if (!m_value.empty())
            m_value.push_back(' ');
        m_value.append(m_word);
    }

    void OnValue(wchar_t c)
    {
        if (!IsSpecial(c))
        {
            if (IsWhite(c))
                AddWord();
            else
                m_word.push_back(c);
            return;
        }
        switch (c)
        {
        case '!':
            TrimBoth(m_word);
            AppendWord();
            m_word.assign(1, '!');
            break;
        case '\'':
        case '"':
        case '(':
            StartQuoted(c);
            break;
        case '/':
            if (!StartsComment())
                m_word.push_back(c);
            break;
        case ';':
            if (IsStatementAtRule())
            {
                EndStatement();
            }
            else
            {
                EndDeclaration(false);
                m_state = State::Property;
            }
            break;
        case '}':
            if (IsStatementAtRule())
            {
                // A statement cut short by the end of the enclosing block.
                EndStatement();
                CloseAtRuleBlock();
            }
            else
            {
                EndDeclaration(true);
            }
            break;
        default:
            m_word.push_back(c);
            break;
        }
    }

    bool IsStatementAtRule() const
    {
        if (m_selector.empty() || m_selector[0] != '@')
            return false;
        return m_selector == L"@charset" || m_selector == L"@namespace" || m_selector == L"@import";
    }

    // "@charset", "@import" and "@namespace" leave no rule; the statement is
    // written back as it stands.
    void EndStatement()
    {
        AddWord();
        Record(CCssToken::Statement, m_value.empty() ? m_selector : m_selector + L' ' + m_value);
        m_value.clear();
        m_selector.clear();
        SelectorChanged();
        m_state = State::Selector;
    }

    void OnQuoted(wchar_t c)
    {
        if (m_closing == ')')
        {
            if (c == '\'' || c == '"')
            {
                m_inQuotes = !m_inQuotes;
            }
            else if (!m_inQuotes)
            {
                if (c == ')')
                {
                    m_quoted.push_back(c);
                    EndQuoted();
                    return;
                }
                if (c == '\t' || c == '\n' || c == '\r')
                    return;
            }
            m_quoted.push_back(c);
            return;
        }
        m_quoted.push_back(c);
        if (c == m_closing)
            EndQuoted();
    }

    void EndQuoted()
    {
        // Quotes around a text with blanks go (a font family, a file name in
        // url()), unless the text is written back or is generated content.
        if (!m_parser.m_recording && m_property != L"content" && HoldsWhitespace(m_quoted))
        {
            const size_t length = m_quoted.size();
            if (m_quoted[0] != '(')
            {
                if (length >= 2)
                    m_quoted = m_quoted.substr(1, length - 2);
            }
            else if (length >= 4 && (m_quoted[1] == '\'' || m_quoted[1] == '"'))
            {
                m_quoted.erase(length - 2, 1);
                m_quoted.erase(1, 1);
            }
        }
        if (m_quotedReturn == State::Value)
        {
            m_word.append(m_quoted);
        }
        else
        {
            m_selector.append(m_quoted);
            SelectorChanged();
        }
        m_state = m_quotedReturn;
    }

    void OnComment(wchar_t c)
    {
        if (c == '*' && Next() == '/')
        {
            ++m_pos;
            m_state = m_commentReturn;
        }
    }

    void EndDeclaration(bool closesBlock)
    {
        AddWord();
        // The value is recorded even when nothing is stored, so that every
        // recorded property is written back with its value.
        Record(CCssToken::Value, m_value);
        if (!m_selector.empty())
        {
            TrimBoth(m_selector);
            TrimBoth(m_property);
            const wxString value(m_value);
            // Only declarations outside at-rule blocks are stored, and
            // inline image data stays out of the rules.
            if (m_openBlocks.empty() && m_storeBudget > 0 && m_value.find(L"data:image") == Buffer::npos)
            {
                const wxString property(LowerCaseOf(m_property));
                const bool background = property == wxS("background");
                const size_t parts = SelectorParts();
                for (size_t i = 0; i < parts && m_storeBudget > 0; ++i)
                {
                    if (background)
                        ExpandBackground(value, [&](const wxString& p, const wxString& v) { Store(i, p, v); });
                    else
                        Store(i, property, value);
                }
            }
        }
        // Whatever happened, the next declaration starts afresh.
        m_property.clear();
        m_word.clear();
        m_value.clear();
        if (closesBlock)
        {
            Record(CCssToken::BlockEnd, m_selector);
            m_selector.clear();
            SelectorChanged();
            m_unlistedAtRule = false;
            m_state = State::Selector;
        }
    }

    // The selector list is split once per block, and the rule of each part
    // looked up once, when the block stores its first declaration.
    size_t SelectorParts()
    {
        if (!m_partsValid)
        {
            if (m_selector.find(',') == Buffer::npos)
            {
                m_parts.clear();
                if (!m_selector.empty())
                    m_parts.Add(wxString(m_selector));
            }
            else
            {
                SplitAndTrim(wxString(m_selector), ',', m_parts);
                RemoveRepeatedParts();
            }
            m_partRules.assign(m_parts.size(), nullptr);
            m_partsValid = true;
        }
        return m_parts.size();
    }

    // A selector written twice in one list ("a, A") names one rule; it is
    // stored to once.
    void RemoveRepeatedParts()
    {
        std::unordered_set<std::wstring> seen;
        size_t kept = 0;
        for (size_t i = 0; i < m_parts.size(); ++i)
        {
            if (seen.insert(LowerCaseOf(m_parts[i])).second)
            {
                if (kept != i)
                    m_parts[kept] = m_parts[i];
                ++kept;
            }
        }
        m_parts.resize(kept);
    }

    // Stores one declaration for one selector of the list. Storing is
    // limited to a multiple of the text's length, so that a long selector
    // list over many declarations (each stored once per selector) cannot
    // exhaust memory or time; real style sheets stay far below the limit.
    // An entry counts its characters and a share for its own bookkeeping.
    void Store(size_t part, const wxString& property, const wxString& value)
    {
        const size_t cost = property.length() + value.length() + StoreCostPerEntry;
        if (cost > m_storeBudget)
        {
            m_storeBudget = 0;
            return;
        }
        m_storeBudget -= cost;
        Rule(part).SetProperty(property, value);
    }

    CCssRule& Rule(size_t part)
    {
        CCssRule*& rule = m_partRules[part];
        if (!rule)
            rule = &m_parser.RuleFor(m_parts[part]);
        return *rule;
    }

    CCssParser& m_parser;
    const wchar_t* m_text;
    size_t m_size;
    size_t m_pos = 0;

    State m_state = State::Selector;
    State m_commentReturn = State::Selector;
    State m_quotedReturn = State::Selector;
    wchar_t m_closing = 0;
    bool m_inQuotes = false;
    bool m_unlistedAtRule = false;

    Buffer m_selector;
    Buffer m_prelude; // media text of the at-rule being read
    Buffer m_property;
    Buffer m_word;
    Buffer m_value; // the words so far, joined by single blanks
    Buffer m_quoted;
    // Media texts of the at-rule blocks that are open, innermost last;
    // declarations are stored only while none is open.
    std::vector<Buffer> m_openBlocks;
    size_t m_storeBudget;

    wxArrayString m_parts;
    std::vector<CCssRule*> m_partRules;
    bool m_partsValid = false;
};

CCssParser::CCssParser() = default;

CCssParser::~CCssParser() = default;

bool CCssParser::Parse(const wxString& text)
{
    m_length = text.length() > size_t(INT_MAX) ? INT_MAX : int(text.length());
    CCssTextReader reader(*this, text);
    reader.Run();
    return true;
}

bool CCssParser::ParseFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxXmlFile file;
    if (!file.Open(path, wxConvAuto()))
        return false;
    const wxString text = file.GetText();
    file.Close();

    const int slash = path.Find('/', true);
    m_folder = slash == wxNOT_FOUND ? wxString() : path.Left(slash + 1);
    Parse(text);
    return true;
}

void CCssParser::ParseInlineStyle(const wxString& selector, const wxString& text)
{
    // A ";" or ":" inside quotes or parentheses belongs to the value (a data
    // address in url(), a quoted font name).
    wxArrayString declarations;
    SplitOutsideQuotes(text, ';', declarations);
    for (const wxString& declaration : declarations)
    {
        if (declaration.empty())
            continue;
        const int colon = FindOutsideQuotes(declaration, ':');
        if (colon < 0)
            continue;
        wxString name = declaration.Left(colon);
        wxString value = declaration.Mid(colon + 1);
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (value.empty())
            continue; // "name:" alone declares nothing
        if (name == wxS("background"))
            ExpandBackground(value, [&](const wxString& p, const wxString& v) { RuleFor(selector).SetProperty(p, v); });
        else
            RuleFor(selector).SetProperty(name, value);
    }
}

void CCssParser::AddProperty(const wxString& selector, const wxString& property, const wxString& value,
                             const wxString& media)
{
    if (media == StandardMedia)
        RuleFor(selector).SetProperty(property, value);
}

CCssRule& CCssParser::RuleFor(const wxString& selector)
{
    auto inserted = m_selectorIndex.emplace(LowerCaseOf(selector), m_rules.size());
    if (inserted.second)
        m_rules.push_back(std::make_unique<CCssRule>(selector));
    return *m_rules[inserted.first->second];
}

const CCssRule* CCssParser::FindRule(const wxString& selector) const
{
    auto found = m_selectorIndex.find(LowerCaseOf(selector));
    return found == m_selectorIndex.end() ? nullptr : m_rules[found->second].get();
}

wxString CCssParser::GetValue(const wxString& selector, const wxString& property) const
{
    const CCssRule* rule = FindRule(selector);
    return rule ? rule->GetValue(property) : wxString();
}

bool CCssParser::HasSelector(const wxString& selector) const
{
    return FindRule(selector) != nullptr;
}

bool CCssParser::HasValue(const wxString& selector, const wxString& property) const
{
    return !GetValue(selector, property).empty();
}

void CCssParser::SetRuleSelector(size_t index, const wxString& selector)
{
    if (index >= m_rules.size())
        return;
    CCssRule& rule = *m_rules[index];
    const std::wstring oldKey = LowerCaseOf(rule.m_selector);
    const std::wstring newKey = LowerCaseOf(selector);
    rule.m_selector = selector;
    if (oldKey == newKey)
        return;

    // The old text now leads to the next rule that still has it, if any.
    auto old = m_selectorIndex.find(oldKey);
    if (old != m_selectorIndex.end() && old->second == index)
    {
        m_selectorIndex.erase(old);
        for (size_t i = index + 1; i < m_rules.size(); ++i)
        {
            if (LowerCaseOf(m_rules[i]->m_selector) == oldKey)
            {
                m_selectorIndex.emplace(oldKey, i);
                break;
            }
        }
    }
    // Look-ups find the first rule with a selector.
    auto current = m_selectorIndex.find(newKey);
    if (current == m_selectorIndex.end())
        m_selectorIndex.emplace(newKey, index);
    else if (current->second > index)
        current->second = index;
}

void CCssParser::AddToken(int kind, const wxString& text)
{
    m_tokens.push_back(CCssToken{kind, text});
}

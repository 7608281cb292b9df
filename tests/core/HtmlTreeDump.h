// A compact, readable picture of a parsed HTML tree for test expectations:
//   E(name|attr=value|flag=)  an element, "/" after it when self-closing,
//                             its children in braces when it was closed;
//   T(..) text, C(..) comment, D(..) declaration, S(..) script, Y(..) style,
//   P(..) PHP, A(..) ASP. Line feeds and carriage returns appear as \n, \r.
#pragma once

#include "core/HtmlParser.h"

#include <memory>
#include <string>

namespace htmltest
{
inline std::string Visible(const wxString& text)
{
    std::string out;
    for (char c : text.utf8_string())
    {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

inline std::string Dump(const CHtmlParser::CHtmlNodeCollection& nodes);

inline std::string Dump(const CHtmlParser::CHtmlNode& node)
{
    using N = CHtmlParser::CHtmlNode;
    auto text = [&](const char* tag) {
        return std::string(tag) + "(" + Visible(static_cast<const CHtmlParser::CHtmlTextNode&>(node).GetContent()) +
               ")";
    };
    switch (node.GetType())
    {
    case N::TypeElement:
    {
        const auto& element = static_cast<const CHtmlParser::CHtmlElement&>(node);
        std::string out = "E(" + Visible(element.GetName());
        const auto& attributes = element.GetAttributes();
        for (size_t i = 0; i < attributes.GetCount(); ++i)
            out += "|" + Visible(attributes.Item(i)->GetName()) + "=" + Visible(attributes.Item(i)->GetValue());
        out += ")";
        if (element.IsSelfClosing())
            out += "/";
        if (element.IsClosed() || element.GetChildren().GetCount() > 0)
            out += "{" + Dump(element.GetChildren()) + "}";
        return out;
    }
    case N::TypeElementClose:
        return text("/");
    case N::TypeComment:
        return text("C");
    case N::TypeScript:
        return text("S");
    case N::TypeStyleSheet:
        return text("Y");
    case N::TypeText:
        return text("T");
    case N::TypeSgmlComment:
        return text("D");
    case N::TypePHP:
        return text("P");
    case N::TypeASP:
        return text("A");
    }
    return "?";
}

inline std::string Dump(const CHtmlParser::CHtmlNodeCollection& nodes)
{
    std::string out;
    for (size_t i = 0; i < nodes.GetCount(); ++i)
    {
        if (i > 0)
            out += " ";
        out += Dump(*nodes.Item(i));
    }
    return out;
}

inline std::unique_ptr<CHtmlParser::CHtmlDocument> Parse(const wxString& html)
{
    CHtmlParser parser;
    return std::unique_ptr<CHtmlParser::CHtmlDocument>(parser.Parse(html));
}

inline std::string ParseAndDump(const wxString& html)
{
    return Dump(Parse(html)->GetNodes());
}

inline wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}
} // namespace htmltest

// Reads arbitrary bytes as an HTML page and runs every reader and writer of
// the node tree on it: none may crash, hang, leak or build an inconsistent
// tree, whatever the input.
#include "core/HtmlParser.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// Every node's parent is the owner of the collection that holds it, and no
// end-tag node stays in the tree.
void CheckTree(const CHtmlParser::CHtmlNodeCollection& top)
{
    std::vector<const CHtmlParser::CHtmlNodeCollection*> pending{&top};
    while (!pending.empty())
    {
        const CHtmlParser::CHtmlNodeCollection* nodes = pending.back();
        pending.pop_back();
        for (size_t i = 0; i < nodes->GetCount(); ++i)
        {
            const CHtmlParser::CHtmlNode* node = nodes->Item(i);
            if (node->GetParent() != nodes->GetOwner() || node->GetType() == CHtmlParser::CHtmlNode::TypeElementClose)
                std::abort();
            if (node->GetType() == CHtmlParser::CHtmlNode::TypeElement)
                pending.push_back(&static_cast<const CHtmlParser::CHtmlElement*>(node)->GetChildren());
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;

    // UTF-8 when the bytes are valid UTF-8, otherwise one character per byte,
    // so that NULs and every Latin-1 letter reach the tokenizer too.
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);

    CHtmlParser parser;
    parser.m_pageName = "fuzz";
    std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(text));
    CHtmlParser::CHtmlNodeCollection& nodes = document->GetNodes();
    CheckTree(nodes);

    wxString out;
    nodes.GetText(out);
    nodes.GetTextOfTag(out, "h1");
    nodes.FindElement("html");
    int level = 0;
    nodes.WriteFormatted(out, level);
    level = -999;
    nodes.WriteFormatted(out, level);
    nodes.ScaleSize(800, 600);
    wxString plain;
    nodes.WriteHtml(plain);

    // What the plain writer gives is read again, as the blog does with item
    // text.
    std::unique_ptr<CHtmlParser::CHtmlDocument> again(parser.Parse(plain));
    CheckTree(again->GetNodes());
    return 0;
}

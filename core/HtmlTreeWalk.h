// Walks the subtree of an HTML element in document order with an explicit
// stack instead of recursion, so that a deeply nested page cannot overflow
// the call stack. Used by the writers and text readers of the node tree.
#pragma once

#include "core/HtmlParser.h"

#include <vector>

// State: what an element's visit needs to remember until its children are
// done (default constructible).
// enter(element, parent state or nullptr for the root, own state): before the
//   element's children.
// leaf(node, state of the element that holds it): every node that is not an
//   element.
// leave(element, own state): after the element's children.
template <typename State, typename Enter, typename Leaf, typename Leave>
void WalkHtmlElement(CHtmlParser::CHtmlElement* root, Enter&& enter, Leaf&& leaf, Leave&& leave)
{
    struct Frame
    {
        CHtmlParser::CHtmlElement* element;
        size_t next;
        State state;
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{root, 0, State()});
    enter(root, static_cast<const State*>(nullptr), stack.back().state);
    while (!stack.empty())
    {
        Frame& top = stack.back();
        CHtmlParser::CHtmlNodeCollection& children = top.element->GetChildren();
        if (top.next >= children.GetCount())
        {
            leave(top.element, top.state);
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children.Item(top.next++);
        if (node->GetType() != CHtmlParser::CHtmlNode::TypeElement)
        {
            leaf(node, top.state);
            continue;
        }
        auto* element = static_cast<CHtmlParser::CHtmlElement*>(node);
        stack.push_back(Frame{element, 0, State()});
        // The push may have moved the frames: take the parent afresh.
        enter(element, static_cast<const State*>(&stack[stack.size() - 2].state), stack.back().state);
    }
}

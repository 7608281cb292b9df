// What an object asks of the floating-text layer it sits in: the layer flows
// its text around the shapes of its children and caches that flow, which a
// child that moves or changes must drop. The floating-text layer implements
// it.
#pragma once

class CTextFlowLayer
{
public:
    virtual ~CTextFlowLayer() = default;
    // The layer's layout type; 2 flows the text around shapes.
    virtual int GetTextFlowLayoutType() const = 0;
    // Empties the cached text-flow list and sets the cached position to -1,
    // so that the text is laid out again.
    virtual void ResetTextFlow() = 0;
};

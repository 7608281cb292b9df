// The program's data files and the program-wide lists read from them:
// gradients, mesh gradients, keyframe animations and AI prompts. A data file
// is read from the user data folder when the user has a copy there, else
// from the resources folder (CAppContext::GetDataFilePath); the managers that
// edit a list always write the user's copy. Every reader follows the
// conventions of core/DataFileXml.h and ignores the name of the top element.
#pragma once

#include "core/records/AnimationKeyFrames.h"
#include "core/records/GradientColor.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The largest number of stops a gradient of the data files keeps; further
// "color" elements are ignored.
constexpr int MaxGradientStops = 16;

// Replaces the list by the gradients of the file at `path` (the mesh format
// when `mesh` is set). When the file gives none, the list holds the built-in
// gradient: "Dreamy Nebula" for mesh gradients, "BlackWhite" otherwise.
void LoadGradientList(const wxString& path, bool mesh, std::vector<CGradientColor>& list);

// Replaces the list by the keyframe animations of the file; no default.
void LoadAnimationList(const wxString& path, CAnimationKeyFramesArray& list);

// The five prompt lists of the AI commands.
struct PromptLists
{
    wxArrayString& text;
    wxArrayString& image;
    wxArrayString& code;
    wxArrayString& vision;
    wxArrayString& website;
};

// Empties the lists and fills them from the prompts file: the category
// "image", "code", "vision" or "website" (exact letter case) picks the list,
// anything else the text prompts. Empty text and vision lists get their
// built-in prompts.
void LoadPromptLists(const wxString& path, const PromptLists& lists);

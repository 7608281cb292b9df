#include "app/DataFiles.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/DataFileXml.h"
#include "core/WebFontNames.h"
#include "core/XmlDocument.h"
#include "output/GoogleFontLookup.h"

namespace
{

// Loads a data file; false (and an empty document) when there is none.
bool LoadDataFile(const wxString& path, CXmlDocument& document)
{
    return !path.empty() && document.Load(path);
}

void AddBuiltInGradient(bool mesh, std::vector<CGradientColor>& list)
{
    CGradientColor gradient;
    gradient.m_mesh = mesh;
    if (mesh)
    {
        gradient.m_name = wxS("Dreamy Nebula");
        gradient.AddColor(wxColour(30, 41, 59), 255, 0, 0.0, 0.0);
        gradient.AddColor(wxColour(219, 39, 119), 178, 50, 0.8, 0.3);
        gradient.AddColor(wxColour(79, 70, 229), 204, 47, 0.22, 0.65);
        gradient.AddColor(wxColour(147, 51, 234), 204, 50, 0.67, 0.83);
    }
    else
    {
        gradient.m_name = wxS("BlackWhite");
        gradient.AddColor(wxColour(0, 0, 0), 255, 0, 0.0, 0.0);
        gradient.AddColor(wxColour(255, 255, 255), 255, 0, 1.0, 0.0);
    }
    list.push_back(gradient);
}

} // namespace

void LoadGradientList(const wxString& path, bool mesh, std::vector<CGradientColor>& list)
{
    list.clear();
    CXmlDocument document;
    if (LoadDataFile(path, document))
    {
        for (const CXmlElement* element : document.GetRoot()->m_children)
        {
            if (!IsDataFileElement(element, wxS("gradient")))
                continue;
            CGradientColor gradient;
            gradient.m_mesh = mesh;
            gradient.m_name = GetDataFileAttribute(*element, wxS("name"));
            for (const CXmlElement* stop : element->m_children)
            {
                if (!IsDataFileElement(stop, wxS("color")) || gradient.GetCount() >= MaxGradientStops)
                    continue;
                const wxString alphaText = GetDataFileAttribute(*stop, wxS("alpha"));
                const int alpha = alphaText.empty() ? 255 : DataFileInt(alphaText);
                const double x = DataFileReal(GetDataFileAttribute(*stop, wxS("position")));
                double y = 0;
                int size = 0;
                if (mesh)
                {
                    y = DataFileReal(GetDataFileAttribute(*stop, wxS("position-y")));
                    size = DataFileInt(GetDataFileAttribute(*stop, wxS("size")));
                }
                gradient.AddColor(DataFileColour(GetDataFileAttribute(*stop, wxS("value"))), alpha, size, x, y);
            }
            list.push_back(gradient);
        }
    }
    if (list.empty())
        AddBuiltInGradient(mesh, list);
}

void LoadAnimationList(const wxString& path, CAnimationKeyFramesArray& list)
{
    list.Clear();
    CXmlDocument document;
    if (!LoadDataFile(path, document))
        return;
    for (const CXmlElement* element : document.GetRoot()->m_children)
    {
        if (!IsDataFileElement(element, wxS("animation")))
            continue;
        CAnimationKeyFrames animation;
        animation.name = GetDataFileAttribute(*element, wxS("name"));
        animation.alias = GetDataFileAttribute(*element, wxS("alias"));
        for (const CXmlElement* child : element->m_children)
        {
            if (!IsDataFileElement(child, wxS("keyframe")))
                continue;
            CAnimationKeyFrame* frame = new CAnimationKeyFrame();
            frame->position = DataFileInt(GetDataFileAttribute(*child, wxS("position")));
            frame->property = GetDataFileAttribute(*child, wxS("property"));
            frame->value = GetDataFileAttribute(*child, wxS("value"));
            animation.keyFrames.Add(frame);
        }
        list.Add(animation);
    }
}

void LoadPromptLists(const wxString& path, const PromptLists& lists)
{
    lists.text.Clear();
    lists.image.Clear();
    lists.code.Clear();
    lists.vision.Clear();
    lists.website.Clear();
    CXmlDocument document;
    if (LoadDataFile(path, document))
    {
        for (const CXmlElement* element : document.GetRoot()->m_children)
        {
            if (!IsDataFileElement(element, wxS("prompt")))
                continue;
            const wxString category = GetDataFileAttribute(*element, wxS("category"));
            wxArrayString& list = category == wxS("image")     ? lists.image
                                  : category == wxS("code")    ? lists.code
                                  : category == wxS("vision")  ? lists.vision
                                  : category == wxS("website") ? lists.website
                                                               : lists.text;
            list.Add(CXmlDocument::GetText(element));
        }
    }
    if (lists.text.IsEmpty())
    {
        lists.text.Add(wxS("Write a catchy slogan about [text]"));
        lists.text.Add(wxS("Write a tagline about [text]"));
    }
    if (lists.vision.IsEmpty())
    {
        lists.vision.Add(wxS("What's in this image?"));
        lists.vision.Add(wxS("Identify all the food items in the image."));
        lists.vision.Add(wxS("Write a caption for this image for use on a website"));
    }
}

// ---------------------------------------------------------------------------
// The application's lists

void CTessaraApp::LoadGradients(std::vector<CGradientColor>& list, bool mesh)
{
    LoadGradientList(CAppContext::Get().GetDataFilePath(mesh ? wxS("gradients-mesh.dat") : wxS("gradients.dat")), mesh,
                     list);
}

CGradientColor* CTessaraApp::FindGradient(const wxString& name)
{
    return CAppContext::Get().FindGradient(name);
}

void CTessaraApp::LoadAnimations()
{
    LoadAnimationList(CAppContext::Get().GetDataFilePath(wxS("animations.dat")), CAppContext::Get().GetAnimations());
}

void CTessaraApp::LoadPrompts()
{
    LoadPromptLists(CAppContext::Get().GetDataFilePath(wxS("prompts.dat")),
                    {m_aiTextPrompts, m_aiImagePrompts, m_aiCodePrompts, m_aiVisionPrompts, m_aiWebsitePrompts});
}

void CTessaraApp::LoadProgramLists()
{
    InstallTemplates();
    InstallThemes();
    InstallBlocks();
    LoadIconLibraries();
    CAppContext& context = CAppContext::Get();
    LoadGradients(context.GetGradients(), false);
    LoadGradients(context.GetMeshGradients(), true);
    LoadFileTypes();
    LoadAnimations();
    LoadThemes();
    LoadPrompts();
    LoadGoogleFonts();
}

void CTessaraApp::ReleaseProgramLists()
{
    CAppContext& context = CAppContext::Get();
    context.SetPublishFolderProvider({});
    context.SetThemeFilesWriter({});
    SetWebFontNamesProvider({});
    SetGoogleFontList(nullptr);
}

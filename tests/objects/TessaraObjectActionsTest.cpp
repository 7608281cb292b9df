// The statement of each event action, by action and by the kind of target.
#include "EventScriptSite.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

struct ActionCase
{
    const char* label;
    std::function<CEventEx()> event;
    const char* expected;
};

CEventEx With(CEventEx event, const std::function<void(CEventEx&)>& change)
{
    change(event);
    return event;
}

} // namespace

TEST(TessaraObjectActions, StatementPerActionAndTarget)
{
    EventScriptSite site;
    const std::vector<ActionCase> cases = {
        // Show and Hide by kind of target.
        {"self, no wrapper", [] { return MakeEvent(CEventEx::ActionShow, wxS("(self)")); }, "ShowObject('Owner', 1)"},
        {"wrapped", [] { return MakeEvent(CEventEx::ActionHide, wxS("Wrapped")); }, "ShowObject('ts_Wrapped', 0)"},
        {"bootstrap modal", [] { return MakeEvent(CEventEx::ActionShow, wxS("Modal")); }, "$('#Modal').modal('show')"},
        {"jquery ui dialog", [] { return MakeEvent(CEventEx::ActionHide, wxS("Dialog")); },
         "$('#ts_Dialog').dialog('close')"},
        {"panel layer", [] { return MakeEvent(CEventEx::ActionShow, wxS("Panel")); }, "ShowPanel('Panel', event)"},
        {"lightbox", [] { return MakeEvent(CEventEx::ActionHide, wxS("Lightbox")); }, "closeLightboxLightbox()"},
        {"popover", [] { return MakeEvent(CEventEx::ActionShow, wxS("Popover")); }, "$('#Popover').popover('show')"},
        {"tooltip", [] { return MakeEvent(CEventEx::ActionHide, wxS("Tip")); }, "$('#Tip').tooltip('close')"},
        {"bootstrap tooltip of a wrapped object", [] { return MakeEvent(CEventEx::ActionShow, wxS("BsTip")); },
         "bootstrap.Tooltip.getInstance('#ts_Wrapped').show()"},
        {"toggle bootstrap tooltip", [] { return MakeEvent(CEventEx::ActionToggle, wxS("BsTip")); },
         "bootstrap.Tooltip.getInstance('#ts_Wrapped').toggle()"},
        {"popover attached to an object", [] { return MakeEvent(CEventEx::ActionHideWithEffect, wxS("Attached")); },
         "$('#Plain').popover('hide')"},
        {"flow target", [] { return MakeEvent(CEventEx::ActionShow, wxS("Floating")); },
         "ShowObjectWithEffect('ts_Floating', 1, 'fade', 1)"},
        {"no such object", [] { return MakeEvent(CEventEx::ActionShow, wxS("Nobody")); }, "ShowObject('Nobody', 1)"},

        // With effect.
        {"effect on a modal is the plain show",
         []
         { return With(MakeEvent(CEventEx::ActionShowWithEffect, wxS("Modal")), [](CEventEx& e) { e.m_Effect = 2; }); },
         "$('#Modal').modal('show')"},
        {"effect without easing",
         []
         {
             return With(MakeEvent(CEventEx::ActionShowWithEffect, wxS("Plain")),
                         [](CEventEx& e)
                         {
                             e.m_Effect = 2;
                             e.m_Length = 800;
                         });
         },
         "ShowObjectWithEffect('Plain', 1, 'bounce', 800)"},
        {"effect with easing",
         []
         {
             return With(MakeEvent(CEventEx::ActionHideWithEffect, wxS("Plain")),
                         [](CEventEx& e)
                         {
                             e.m_Effect = 2;
                             e.m_Length = 800;
                             e.m_Easing = 4;
                         });
         },
         "ShowObjectWithEffect('Plain', 0, 'bounce', 800, 'easeOutQuad')"},

        // The other actions.
        {"move",
         []
         {
             return With(MakeEvent(CEventEx::ActionMove, wxS("Wrapped")),
                         [](CEventEx& e)
                         {
                             e.m_Left = 10;
                             e.m_Top = -5;
                         });
         },
         "MoveObject('ts_Wrapped',10,-5)"},
        {"javascript replaces every $ID$ without prefix",
         []
         {
             return With(MakeEvent(CEventEx::ActionJavascript, wxS("Wrapped")),
                         [](CEventEx& e) { e.m_Script = wxS("a('$ID$');b('$ID$')"); });
         },
         "a('Wrapped');b('Wrapped')"},
        {"timer name keeps letters and digits", [] { return MakeEvent(CEventEx::ActionTimerStart, wxS("my-timer 2")); },
         "TimerStartmytimer2()"},
        {"timer stop", [] { return MakeEvent(CEventEx::ActionTimerStop, wxS("T1")); }, "TimerStopT1()"},
        {"toggle class always writes the easing",
         [] {
             return With(MakeEvent(CEventEx::ActionToggleClass, wxS("Plain")),
                         [](CEventEx& e) { e.m_FileName = wxS("big"); });
         },
         "ToggleStyle('Plain', 'big', 500, 'linear')"},
        {"toggle", [] { return MakeEvent(CEventEx::ActionToggle, wxS("Plain")); },
         "Toggle('Plain', 'blindhorizontal', 500)"},
        {"toggle panel", [] { return MakeEvent(CEventEx::ActionToggle, wxS("Panel")); }, "TogglePanel('Panel', event)"},
        {"toggle modal", [] { return MakeEvent(CEventEx::ActionToggle, wxS("Modal")); }, "$('#Modal').modal('toggle')"},
        {"set class",
         [] {
             return With(MakeEvent(CEventEx::ActionSetClass, wxS("Plain")),
                         [](CEventEx& e) { e.m_FileName = wxS("on"); });
         },
         "SetClass('#Plain','on')"},
        {"set class on nobody", [] { return MakeEvent(CEventEx::ActionSetClass, wxS("Nobody")); }, ""},
        {"animate",
         []
         {
             return With(MakeEvent(CEventEx::ActionAnimateJavaScript, wxS("Plain")),
                         [](CEventEx& e)
                         {
                             e.m_AnimateLeft = wxS("10");
                             e.m_AnimateOpacity = wxS("50");
                             e.m_Duration = 300;
                             e.m_Angle = wxS("45");
                         });
         },
         "Animate('Plain', '10', '', '', '', '50', 300, '45')"},
        {"rotate",
         []
         { return With(MakeEvent(CEventEx::ActionRotate, wxS("Plain")), [](CEventEx& e) { e.m_Angle = wxS("90"); }); },
         "Rotate('Plain', 90)"},
        {"css animation pause of a wrapped object",
         [] { return MakeEvent(CEventEx::ActionCss3AnimationPause, wxS("Wrapped")); }, "AnimationPause('ts_Wrapped')"},
        {"css animation resume", [] { return MakeEvent(CEventEx::ActionCss3AnimationResume, wxS("Plain")); },
         "AnimationResume('Plain')"},
        {"link",
         []
         {
             return With(MakeEvent(CEventEx::ActionLink, wxS("")),
                         [](CEventEx& e) { e.m_FileName = wxS("https://example.com/a"); });
         },
         "window.location.href='https://example.com/a'"},
        {"animate css",
         []
         {
             return With(MakeEvent(CEventEx::ActionAnimateCss3, wxS("Plain")),
                         [](CEventEx& e)
                         {
                             e.m_FileName = wxS("pulse");
                             e.m_Length = 100;
                             e.m_Duration = 900;
                         });
         },
         "AnimateCss('Plain', 'pulse', 100, 900)"},
        {"form submit", [] { return MakeEvent(CEventEx::ActionFormSubmit, wxS("Form1")); },
         "document.getElementById('Form1').submit()"},
        {"form reset", [] { return MakeEvent(CEventEx::ActionFormReset, wxS("Form1")); },
         "document.getElementById('Form1').reset()"},
        {"print", [] { return MakeEvent(CEventEx::ActionPrintDocument, wxS("")); }, "window.print()"},
        {"print element", [] { return MakeEvent(CEventEx::ActionPrintElement, wxS("Wrapped")); },
         "printElement('ts_Wrapped')"},
        {"copy from an input", [] { return MakeEvent(CEventEx::ActionClipboardCopyText, wxS("Edit1")); },
         "navigator.clipboard.writeText(document.getElementById('Edit1').value)"},
        {"copy from text", [] { return MakeEvent(CEventEx::ActionClipboardCopyText, wxS("Plain")); },
         "navigator.clipboard.writeText(document.getElementById('Plain').innerText)"},
        {"paste into an input", [] { return MakeEvent(CEventEx::ActionClipboardPasteText, wxS("Select")); },
         "navigator.clipboard.readText().then(text => document.getElementById('Select').value = text)"},
        {"ecommerce writes no statement", [] { return MakeEvent(CEventEx::ActionEcommerce, wxS("Plain")); }, ""},
        {"unknown action", [] { return MakeEvent(34, wxS("Plain")); }, ""},
        {"negative action", [] { return MakeEvent(-1, wxS("Plain")); }, ""},

        // Media and slide shows.
        {"play full-page carousel", [] { return MakeEvent(CEventEx::ActionMediaPlay, wxS("FullPage")); }, ""},
        {"next full-page section", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("FullPage")); },
         "$.fn.fullpage.moveSectionDown()"},
        {"play flexible carousel", [] { return MakeEvent(CEventEx::ActionMediaPlay, wxS("Flexible")); },
         "bootstrap.Carousel.getInstance('#Flexible').cycle()"},
        {"stop flexible carousel", [] { return MakeEvent(CEventEx::ActionMediaStop, wxS("Flexible")); },
         "bootstrap.Carousel.getInstance('#Flexible').pause()"},
        {"play slide carousel", [] { return MakeEvent(CEventEx::ActionMediaPlay, wxS("Slides")); },
         "$('#Slides').carousel('start')"},
        {"previous slide carousel", [] { return MakeEvent(CEventEx::ActionSlideShowPrevious, wxS("Slides")); },
         "$('#Slides').carousel('prev')"},
        {"play card container", [] { return MakeEvent(CEventEx::ActionMediaPlay, wxS("Deck")); },
         "$('#Deck').trigger('play.owl.autoplay')"},
        {"next coverflow", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("Coverflow")); },
         "document.querySelector('#Coverflow').swiper.slideNext()"},
        {"previous card deck", [] { return MakeEvent(CEventEx::ActionSlideShowPrevious, wxS("Deck")); },
         "$('#Deck').owlCarousel('prev')"},
        {"play effect carousel", [] { return MakeEvent(CEventEx::ActionMediaPlay, wxS("Effects")); },
         "$('#Effects').carouseleffects('start')"},
        {"next effect carousel", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("Effects")); },
         "$('#Effects').carouseleffects('next')"},
        {"next bootstrap slide show", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("BootstrapSlides")); },
         "bootstrap.Carousel.getInstance('#BootstrapSlides').next()"},
        {"previous swiper slide show", [] { return MakeEvent(CEventEx::ActionSlideShowPrevious, wxS("Swiper")); },
         "document.querySelector('#Swiper').swiper.slidePrev()"},
        {"next slide show", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("SlideShow")); },
         "$('#SlideShow').slideshow('nextimage')"},
        {"next of something else", [] { return MakeEvent(CEventEx::ActionSlideShowNext, wxS("Plain")); }, ""},
        {"stop audio", [] { return MakeEvent(CEventEx::ActionMediaStop, wxS("Plain")); }, "StopAudio('Plain')"},
        {"pause audio", [] { return MakeEvent(CEventEx::ActionMediaPause, wxS("Plain")); }, "PauseAudio('Plain')"},

        // Disable and Enable.
        {"disable a field", [] { return MakeEvent(CEventEx::ActionDisable, wxS("Edit1")); },
         "document.getElementById('Edit1').disabled=true"},
        {"enable a themed icon button", [] { return MakeEvent(CEventEx::ActionEnable, wxS("ThemedIcon")); },
         "$('#ThemedIcon').button('option','disabled',false)"},
        {"disable a plain icon button", [] { return MakeEvent(CEventEx::ActionDisable, wxS("PlainIcon")); },
         "document.getElementById('PlainIcon').disabled=true"},
        {"disable a native file upload", [] { return MakeEvent(CEventEx::ActionDisable, wxS("NativeUpload")); },
         "document.getElementById('NativeUpload-file').disabled=true"},
        {"disable an input-group file upload", [] { return MakeEvent(CEventEx::ActionDisable, wxS("Upload")); },
         "document.getElementById('Upload').disabled=true"},

        // Set Value by kind of target.
        {"check a checkbox",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Check")),
                         [](CEventEx& e) { e.m_FileName = wxS("true"); });
         },
         "document.querySelector('#Check').checked=true"},
        {"flip switch",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Switch")),
                         [](CEventEx& e) { e.m_FileName = wxS("false"); });
         },
         "document.querySelector('#Switch').checked=false"},
        {"push button value",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Push")),
                         [](CEventEx& e) { e.m_FileName = wxS("Go"); });
         },
         "document.querySelector('#Push').value='Go'"},
        {"edit box value",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Edit1")),
                         [](CEventEx& e) { e.m_FileName = wxS("42"); });
         },
         "document.querySelector('#Edit1').value='42'"},
        {"text content",
         []
         {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Text")),
                         [](CEventEx& e) { e.m_FileName = wxS("<b>Hi</b>"); });
         },
         // --- changed by TEXT1: a text carries its ID on its wrapper.
         "document.querySelector('#ts_Text').innerHTML='<b>Hi\\x3C/b>'"},
        {"slider",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Slider")),
                         [](CEventEx& e) { e.m_FileName = wxS("7"); });
         },
         "$('#Slider').slider('option','value',7)"},
        {"badge",
         [] {
             return With(MakeEvent(CEventEx::ActionSetValue, wxS("Badge")),
                         [](CEventEx& e) { e.m_FileName = wxS("3"); });
         },
         "document.querySelector('#Badge-text').innerText='3'"},
        {"value of something else", [] { return MakeEvent(CEventEx::ActionSetValue, wxS("Plain")); }, ""},
    };

    for (const ActionCase& c : cases)
    {
        const CEventEx event = c.event();
        EXPECT_EQ(site.owner->GetActionScript(event), wxString::FromUTF8(c.expected)) << c.label;
    }
}

TEST(TessaraObjectActions, EventEntryStaysUnchanged)
{
    EventScriptSite site;
    CEventEx event = MakeEvent(CEventEx::ActionShowWithEffect, wxS("Modal"));
    event.m_Effect = 5;
    event.m_Length = 700;
    site.owner->GetActionScript(event);
    EXPECT_EQ(event.m_Action, CEventEx::ActionShowWithEffect);
    EXPECT_EQ(event.m_Effect, 5);
    EXPECT_EQ(event.m_Length, 700);
    EXPECT_EQ(event.m_Target, "Modal");
}

TEST(TessaraObjectActions, SetImageUsesThePublishFolder)
{
    EventScriptSite site;
    CEventEx event = MakeEvent(CEventEx::ActionSetImage, wxS("Plain"));
    event.m_FileName = wxS("/home/user/pictures/photo.jpg");
    EXPECT_EQ(site.owner->GetActionScript(event), "SetImage('Plain','photo.jpg')");

    CAppContext::Get().SetPublishFolderProvider([](const wxString&, const CTessaraObject*) { return wxS("images"); });
    EXPECT_EQ(site.owner->GetActionScript(event), "SetImage('Plain','images/photo.jpg')");

    event.m_FileName = wxS("https://example.com/a.png");
    EXPECT_EQ(site.owner->GetActionScript(event), "SetImage('Plain','https://example.com/a.png')");
}

TEST(TessaraObjectActions, QuoteInValueCannotEndTheScriptString)
{
    EventScriptSite site;
    CEventEx event = MakeEvent(CEventEx::ActionSetValue, wxS("Edit1"));
    event.m_FileName = wxS("it's \"new\"\nline \\ </script>");
    EXPECT_EQ(site.owner->GetActionScript(event),
              "document.querySelector('#Edit1').value='it\\'s \\\"new\\\"\\nline \\\\ \\x3C/script>'");

    CEventEx link = MakeEvent(CEventEx::ActionLink, wxS(""));
    link.m_FileName = wxS("page.html?q=O'Brien");
    EXPECT_EQ(site.owner->GetActionScript(link), "window.location.href='page.html?q=O\\'Brien'");

    // A target typed with a quote stays inside its string too.
    EXPECT_EQ(site.owner->GetActionScript(MakeEvent(CEventEx::ActionShow, wxS("a'b"))), "ShowObject('a\\'b', 1)");

    CEventEx setClass = MakeEvent(CEventEx::ActionSetClass, wxS("Plain"));
    setClass.m_FileName = wxS("x');alert('1");
    EXPECT_EQ(site.owner->GetActionScript(setClass), "SetClass('#Plain','x\\');alert(\\'1')");
}

// One "when this event happens, do that action" entry of an object's, a menu
// item's, a hot spot's, a slider's or a page's Events list, together with the
// three fixed tables (actions, effects, easings) that the events editor and
// the script writers share. Owners store their list as an int count followed
// by the records.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CEventEx : public wxObject
{
public:
    // Action codes; the numbers are stored in project files.
    enum
    {
        ActionShow = 0,
        ActionHide = 1,
        ActionMove = 2,
        ActionSetImage = 3,
        ActionJavascript = 4,
        ActionMediaPlay = 5,
        ActionMediaPause = 6,
        ActionMediaStop = 7,
        ActionSlideShowNext = 8,
        ActionSlideShowPrevious = 9,
        ActionSetClass = 10,
        ActionShowWithEffect = 11,
        ActionHideWithEffect = 12,
        ActionAnimateJavaScript = 13,
        ActionRotate = 14,
        ActionTimerStart = 15,
        ActionTimerStop = 16,
        ActionToggle = 17,
        ActionToggleClass = 18,
        ActionCss3AnimationPause = 19,
        ActionCss3AnimationResume = 20,
        ActionLink = 21,
        ActionAnimateCss3 = 22,
        ActionFormSubmit = 23,
        ActionFormReset = 24,
        ActionDisable = 25,
        ActionEnable = 26,
        ActionEcommerce = 27,
        ActionSetValue = 28,
        ActionToggleDarkColorScheme = 29,
        ActionPrintDocument = 30,
        ActionPrintElement = 31,
        ActionClipboardCopyText = 32,
        ActionClipboardPasteText = 33,
        ActionCount = 34
    };

    // Sizes of the effect and easing tables.
    enum
    {
        EffectCount = 21,
        EasingCount = 33
    };

    // Checkout platforms of the Ecommerce action (kept in m_Top).
    enum
    {
        CheckoutEcwid = 0,
        CheckoutGumroad,
        CheckoutPaddle,
        CheckoutPaypal,
        CheckoutSnipcart,
        CheckoutStripe,
        CheckoutVibraCartPro,
        CheckoutWebMoney,
        CheckoutCount
    };

    // The default record: no event, action Show, durations of 500 ms.
    CEventEx();
    CEventEx(const CEventEx& other);
    CEventEx& operator=(const CEventEx& other);
    ~CEventEx() override;

    // Reads or writes the record. Writing always writes all eighteen items;
    // reading takes the easing from version 105 and the angle from version
    // 290 of the project being read. An item that cannot be read leaves its
    // field as it was; the archive's error state tells the caller. Returns
    // whether the archive is still OK.
    virtual bool Serialize(wxSerialize& archive);

    // The action's name for the events list: codes 0 to 13 through the
    // translation catalogue, 14 to 33 as they stand, any other code empty.
    wxString GetActionName() const;
    // The events list's third column: the checkout platform for Ecommerce
    // (the target when the platform is unknown), the code for Javascript (cut
    // to 50 characters and "..." when longer), the target otherwise.
    wxString GetDisplayTarget() const;
    // The names the events list uses for the same two texts.
    wxString GetActionDisplayText() const { return GetActionName(); }
    wxString GetTargetDisplayText() const { return GetDisplayTarget(); }

    // The jQuery UI effect name of m_Effect (with its direction suffix);
    // empty outside 0 to 20.
    wxString GetEffectName() const;
    // The jQuery easing name of m_Easing; empty outside 0 to 32. Index 0
    // ("linear") means no easing to the script writers.
    wxString GetEasingName() const;

    // The keyword of a checkout platform, empty outside 0 to 7.
    static wxString GetCheckoutName(int platform);

    // The event that triggers the action ("onclick", "onscrollreveal", ...).
    wxString m_EventName;
    // The action code (Action... above).
    int m_Action = ActionShow;
    // Move: new left position in pixels. Ecommerce: the Stripe payment mode
    // (0 payment, 1 subscription).
    int m_Left = 0;
    // Move: new top position in pixels. Ecommerce: the checkout platform.
    int m_Top = 0;
    // The ID of the target object; "(self)" is the object owning the event.
    wxString m_Target;
    // The action's text parameter: image file, class name, link, keyframe
    // animation name or value.
    wxString m_FileName;
    // Javascript: the statement ("$ID$" stands for the target ID).
    // Ecommerce: the product record, 17 fields separated by "|".
    wxString m_Script;
    // Index into the easing table.
    int m_Easing = 0;
    // Index into the effect table.
    int m_Effect = 0;
    // Milliseconds: effect length (Show/Hide with Effect, Toggle, Toggle
    // Class) or the delay of Animate (CSS3).
    int m_Length = 500;
    // Animate (JavaScript): the values to animate to; empty leaves a value
    // unchanged. The opacity is in percent.
    wxString m_AnimateLeft;
    wxString m_AnimateTop;
    wxString m_AnimateWidth;
    wxString m_AnimateHeight;
    wxString m_AnimateOpacity;
    // Milliseconds: duration of Animate (JavaScript) and Animate (CSS3).
    int m_Duration = 500;
    // Stored and copied; nothing sets or reads it.
    int m_Reserved = 0;
    // Rotate: the angle in degrees; Animate (JavaScript): a rotation applied
    // during the animation (empty: none).
    wxString m_Angle;

private:
    wxDECLARE_DYNAMIC_CLASS(CEventEx);
};

// An owning list of events: adding or copying stores deep copies, removing
// deletes (null entries allowed).
WX_DECLARE_OBJARRAY(CEventEx, CEventExArray);

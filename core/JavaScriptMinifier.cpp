#include "core/JavaScriptMinifier.h"

namespace
{

bool IsAlphanumeric(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L'$' ||
           c == L'\\' || static_cast<unsigned long>(c) > 126;
}

bool IsQuote(wchar_t c)
{
    return c == L'"' || c == L'\'' || c == L'`';
}

bool IsArithmetic(wchar_t c)
{
    return c == L'+' || c == L'-' || c == L'*' || c == L'/';
}

// The characters after which a "/" starts a regular-expression literal.
bool StartsRegularExpression(wchar_t c)
{
    switch (c)
    {
    case L'\n':
    case L'!':
    case L'&':
    case L'(':
    case L'*':
    case L'+':
    case L',':
    case L'-':
    case L'/':
    case L':':
    case L'=':
    case L'?':
    case L'[':
    case L'{':
    case L'|':
    case L'~':
        return true;
    default:
        return false;
    }
}

} // namespace

wchar_t CJavaScriptMinify::Get()
{
    wchar_t c = m_lookAhead;
    m_lookAhead = 0;
    if (c == 0 && m_position < m_input.size())
        c = m_input[m_position++];
    if (c == L'\r')
        return L'\n';
    if (c == 0 || c == L'\n' || static_cast<unsigned long>(c) >= L' ')
        return c;
    return L' ';
}

wchar_t CJavaScriptMinify::Peek()
{
    m_lookAhead = Get();
    return m_lookAhead;
}

wchar_t CJavaScriptMinify::Next()
{
    wchar_t c = Get();
    if (c == L'/')
    {
        const wchar_t following = Peek();
        if (following == L'/')
        {
            do
                c = Get();
            while (c != L'\n' && c != 0);
        }
        else if (following == L'*')
        {
            Get();
            for (;;)
            {
                c = Get();
                if (c == 0)
                {
                    m_stopped = true;
                    break;
                }
                if (c == L'*' && Peek() == L'/')
                {
                    Get();
                    c = L' ';
                    break;
                }
            }
        }
    }
    m_y = m_x;
    m_x = c;
    return c;
}

void CJavaScriptMinify::Action(int step)
{
    if (step <= 1)
    {
        Put(m_a);
        if ((m_y == L'\n' || m_y == L' ') && IsArithmetic(m_a) && IsArithmetic(m_b))
            Put(m_y);
    }
    if (step <= 2)
    {
        m_a = m_b;
        if (IsQuote(m_a))
        {
            for (;;)
            {
                Put(m_a);
                m_a = Get();
                if (m_a == m_b)
                    break;
                if (m_a == L'\\')
                {
                    Put(m_a);
                    m_a = Get();
                }
                if (m_a == 0)
                {
                    m_stopped = true;
                    return;
                }
            }
        }
    }
    m_b = Next();
    if (m_b == L'/' && StartsRegularExpression(m_a))
    {
        Put(m_a);
        if (m_a == L'/' || m_a == L'*')
            Put(L' ');
        Put(m_b);
        for (;;)
        {
            m_a = Get();
            if (m_a == L'[')
            {
                for (;;)
                {
                    Put(m_a);
                    m_a = Get();
                    if (m_a == L']')
                        break;
                    if (m_a == L'\\')
                    {
                        Put(m_a);
                        m_a = Get();
                    }
                    if (m_a == 0)
                    {
                        m_stopped = true;
                        return;
                    }
                }
            }
            else if (m_a == L'/')
                break;
            else if (m_a == L'\\')
            {
                Put(m_a);
                m_a = Get();
            }
            if (m_a == 0)
            {
                m_stopped = true;
                return;
            }
            Put(m_a);
        }
        m_b = Next();
    }
}

wxString CJavaScriptMinify::Minify(const wxString& text)
{
    m_input = text.ToStdWstring();
    // The text ends at its first 0, as a C string would.
    const size_t end = m_input.find(L'\0');
    if (end != std::wstring::npos)
        m_input.erase(end);
    m_output.clear();
    m_output.reserve(m_input.size());
    m_position = 0;
    m_lookAhead = m_x = m_y = 0;
    m_stopped = false;

    m_a = L'\n';
    Action(3);
    while (m_a != 0 && !m_stopped)
    {
        switch (m_a)
        {
        case L' ':
            Action(IsAlphanumeric(m_b) ? 1 : 2);
            break;
        case L'\n':
            switch (m_b)
            {
            case L'{':
            case L'[':
            case L'(':
            case L'+':
            case L'-':
            case L'!':
            case L'~':
                Action(1);
                break;
            case L' ':
                Action(3);
                break;
            default:
                Action(IsAlphanumeric(m_b) ? 1 : 2);
                break;
            }
            break;
        default:
            switch (m_b)
            {
            case L' ':
                Action(IsAlphanumeric(m_a) ? 1 : 3);
                break;
            case L'\n':
                switch (m_a)
                {
                case L'}':
                case L']':
                case L')':
                case L'+':
                case L'-':
                case L'"':
                case L'\'':
                case L'`':
                    Action(1);
                    break;
                default:
                    Action(IsAlphanumeric(m_a) ? 1 : 3);
                    break;
                }
                break;
            default:
                Action(1);
                break;
            }
            break;
        }
    }
    return wxString(m_output);
}

#include "core/ExpressionEvaluator.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace
{
using Kind = CExpression::CToken::Kind;

// A decimal number made of digits and dots; the longest prefix that reads as
// a number counts ("1.2.3" is 1.2, "." is 0). Independent of the locale.
double ReadNumber(const std::string& run)
{
    double value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::fixed);
    if (error == std::errc::invalid_argument)
        return 0;
    if (error == std::errc::result_out_of_range)
    {
        // Too large, or too small to tell from zero.
        const size_t dot = run.find('.');
        const std::string whole = run.substr(0, dot);
        return whole.find_first_not_of('0') == std::string::npos ? 0 : std::numeric_limits<double>::infinity();
    }
    return value;
}

bool IsComparison(Kind kind)
{
    switch (kind)
    {
    case Kind::Equal:
    case Kind::Less:
    case Kind::Greater:
    case Kind::LessEqual:
    case Kind::GreaterEqual:
    case Kind::NotEqual:
        return true;
    default:
        return false;
    }
}

double Apply(Kind op, double left, double right)
{
    switch (op)
    {
    case Kind::Plus:
        return left + right;
    case Kind::Minus:
        return left - right;
    case Kind::Times:
        return left * right;
    case Kind::Divide:
        return left / right;
    case Kind::Equal:
        return left == right ? 1 : 0;
    case Kind::Less:
        return left < right ? 1 : 0;
    case Kind::Greater:
        return left > right ? 1 : 0;
    case Kind::LessEqual:
        return left <= right ? 1 : 0;
    case Kind::GreaterEqual:
        return left >= right ? 1 : 0;
    case Kind::NotEqual:
        return left != right ? 1 : 0;
    default:
        return left;
    }
}

int Truncate(double value)
{
    if (std::isnan(value) || value >= 2147483648.0 || value <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(std::trunc(value));
}
} // namespace

CExpression::CExpression() = default;

CExpression::~CExpression() = default;

void CExpression::Tokenize(const wxString& text)
{
    m_tokens.clear();
    const size_t length = text.length();
    size_t i = 0;
    while (i < length)
    {
        const wxUint32 c = text[i].GetValue();
        const int position = static_cast<int>(std::min<size_t>(i, INT_MAX));
        const wxUint32 next = i + 1 < length ? text[i + 1].GetValue() : 0;
        switch (c)
        {
        case ' ':
            ++i;
            continue;
        case '(':
            m_tokens.emplace_back(Kind::LeftParen, position);
            break;
        case ')':
            m_tokens.emplace_back(Kind::RightParen, position);
            break;
        case '*':
            m_tokens.emplace_back(Kind::Times, position);
            break;
        case '+':
            m_tokens.emplace_back(Kind::Plus, position);
            break;
        case ',':
            m_tokens.emplace_back(Kind::Comma, position);
            break;
        case '-':
            m_tokens.emplace_back(Kind::Minus, position);
            break;
        case '/':
            m_tokens.emplace_back(Kind::Divide, position);
            break;
        case '^':
            m_tokens.emplace_back(Kind::Power, position);
            break;
        case '=':
            m_tokens.emplace_back(Kind::Equal, position);
            break;
        case '<':
            if (next == '>' || next == '=')
            {
                m_tokens.emplace_back(next == '>' ? Kind::NotEqual : Kind::LessEqual, position);
                ++i;
            }
            else
            {
                m_tokens.emplace_back(Kind::Less, position);
            }
            break;
        case '>':
            if (next == '=')
            {
                m_tokens.emplace_back(Kind::GreaterEqual, position);
                ++i;
            }
            else
            {
                m_tokens.emplace_back(Kind::Greater, position);
            }
            break;
        default:
            if ((c >= '0' && c <= '9') || c == '.')
            {
                std::string run;
                while (i < length)
                {
                    const wxUint32 d = text[i].GetValue();
                    if (!((d >= '0' && d <= '9') || d == '.'))
                        break;
                    run += static_cast<char>(d);
                    ++i;
                }
                m_tokens.emplace_back(Kind::Number, position, ReadNumber(run));
                continue;
            }
            m_tokens.emplace_back(Kind::Invalid, position);
            break;
        }
        ++i;
    }
}

void CExpression::Advance()
{
    ++m_index;
    m_current = static_cast<size_t>(m_index) < m_tokens.size() ? &m_tokens[m_index] : nullptr;
}

int CExpression::Evaluate(const wxString& text)
{
    m_endOfInput = false;
    m_errorPosition = -1;
    Tokenize(text);

    int result = 0;
    if (!m_tokens.empty())
    {
        m_index = -1;
        Advance();
        result = Truncate(ReadExpression());
        if (m_endOfInput)
        {
            result = 0;
            if (m_errorPosition == -1)
                m_errorPosition = static_cast<int>(std::min<size_t>(text.length(), INT_MAX));
        }
    }

    m_tokens.clear();
    m_current = nullptr;
    m_index = -1;
    return result;
}

double CExpression::ReadExpression()
{
    // The grammar, lowest precedence first:
    //   expression = sum { comparison sum }
    //   sum        = term { ("+" | "-") term }
    //   term       = power { ("*" | "/") power }
    //   power      = operand { "^" power }
    //   operand    = number | "(" expression [")"]
    // It is run on an explicit stack so that deep nesting cannot exhaust the
    // call stack. Each frame is one rule in progress; `returned` carries the
    // value of the frame that finished last to the frame below it.
    enum class Rule
    {
        Expression,
        Sum,
        Term,
        Power,
        Operand
    };
    struct Frame
    {
        Rule rule;
        int stage;
        double value;
        Kind op;
    };

    std::vector<Frame> stack;
    stack.push_back({Rule::Expression, 0, 0, Kind::Number});
    double returned = 0;
    auto call = [&stack](Rule rule) { stack.push_back({rule, 0, 0, Kind::Number}); };
    auto finish = [&stack, &returned](double value)
    {
        returned = value;
        stack.pop_back();
    };

    while (!stack.empty())
    {
        Frame& frame = stack.back();
        switch (frame.rule)
        {
        case Rule::Expression:
        case Rule::Sum:
        case Rule::Term:
        {
            const Rule operand = frame.rule == Rule::Expression ? Rule::Sum
                                 : frame.rule == Rule::Sum      ? Rule::Term
                                                                : Rule::Power;
            if (frame.stage == 0)
            {
                frame.stage = 1;
                call(operand);
                break;
            }
            frame.value = frame.stage == 1 ? returned : Apply(frame.op, frame.value, returned);
            const Kind kind = m_current != nullptr ? m_current->m_kind : Kind::Invalid;
            const bool more =
                m_current != nullptr && (frame.rule == Rule::Expression ? IsComparison(kind)
                                         : frame.rule == Rule::Sum      ? (kind == Kind::Plus || kind == Kind::Minus)
                                                                   : (kind == Kind::Times || kind == Kind::Divide));
            if (more)
            {
                frame.op = kind;
                frame.stage = 2;
                Advance();
                call(operand);
            }
            else
            {
                finish(frame.value);
            }
            break;
        }
        case Rule::Power:
            if (frame.stage == 0)
            {
                frame.stage = 1;
                call(Rule::Operand);
                break;
            }
            frame.value = frame.stage == 1 ? returned : std::pow(frame.value, returned);
            if (m_current != nullptr && m_current->m_kind == Kind::Power)
            {
                frame.stage = 2;
                Advance();
                call(Rule::Power); // right-associative: 2^3^2 is 2^9
            }
            else
            {
                finish(frame.value);
            }
            break;
        case Rule::Operand:
            if (frame.stage == 0)
            {
                if (m_endOfInput)
                {
                    finish(0);
                    break;
                }
                if (m_current == nullptr)
                {
                    m_endOfInput = true;
                    finish(0);
                    break;
                }
                const CToken token = *m_current;
                Advance();
                if (token.m_kind == Kind::Number)
                {
                    finish(token.m_value);
                }
                else if (token.m_kind == Kind::LeftParen)
                {
                    frame.stage = 1;
                    call(Rule::Expression);
                }
                else
                {
                    m_errorPosition = token.m_position;
                    finish(0);
                }
                break;
            }
            // After the expression in parentheses: a missing ")" at the end
            // is accepted, anything else in its place is an error.
            if (m_current != nullptr && !m_endOfInput)
            {
                if (m_current->m_kind == Kind::RightParen)
                    Advance();
                else
                    m_errorPosition = m_current->m_position;
            }
            finish(returned);
            break;
        }
    }
    return returned;
}

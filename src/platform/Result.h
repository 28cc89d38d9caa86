#pragma once
// The result types of the core. Each is success, or a failure carrying the
// text the user should see (naming the file and the reason where a file is
// involved): Status when the caller only needs to know that it failed,
// Result<T> when success gives a value, Outcome<Kind> when the caller tells
// the failures apart (to show a numbered message for one kind, say).
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quarvel {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_message.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& message() const
    {
        static const std::string none;
        return m_message ? *m_message : none;
    }

private:
    Status() = default;
    explicit Status(std::string message) : m_message(std::move(message)) {}
    std::optional<std::string> m_message;
};

template <class T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}           // NOLINT(google-explicit-constructor)
    Result(Status failure) : m_status(std::move(failure)) {} // NOLINT(google-explicit-constructor)

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }
    T& operator*() { return *m_value; }
    T* operator->() { return &*m_value; }
    const Status& status() const { return m_status; }
    const std::string& message() const { return m_status.message(); }

private:
    std::optional<T> m_value;
    Status m_status = Status::success();
};

// Success, with a value when the operation gives one, or a failure of one of
// the kinds in Kind (an enum class that names only failures) with its text.
template <class Kind, class Value = std::monostate> class Outcome {
public:
    Outcome() = default;                                // success
    Outcome(Value value) : m_value(std::move(value)) {} // NOLINT(google-explicit-constructor)
    static Outcome failure(Kind kind, std::string message) { return Outcome(kind, std::move(message)); }

    bool ok() const { return !m_kind.has_value(); }
    explicit operator bool() const { return ok(); }
    // The kind of the failure; none on success.
    std::optional<Kind> kind() const { return m_kind; }
    // The failure's text; empty on success.
    const std::string& message() const { return m_message; }
    // What success gave.
    const Value& value() const { return m_value; }
    const Value& operator*() const { return m_value; }
    const Value* operator->() const { return &m_value; }

private:
    Outcome(Kind kind, std::string message) : m_kind(kind), m_message(std::move(message)) {}
    std::optional<Kind> m_kind;
    std::string m_message;
    Value m_value{};
};

} // namespace quarvel

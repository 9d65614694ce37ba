#pragma once

#include "velmo_lib_export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The values that Socket.IO events carry: whole numbers, texts, arrays and
// objects (received events may also hold other JSON values, kept as `other`
// with their JSON text).
namespace sio {

class VELMO_LIB_EXPORT message
{
public:
    enum class flag { integer, string, array, object, other };
    using ptr = std::shared_ptr<message>;
    using list = std::vector<ptr>;

    virtual ~message() = default;
    flag get_flag() const { return m_flag; }

    // Only meaningful for the matching flag; the empty value otherwise.
    virtual std::int64_t get_int() const { return 0; }
    virtual const std::string& get_string() const;
    virtual const std::vector<ptr>& get_vector() const;
    virtual const std::map<std::string, ptr>& get_map() const;

protected:
    explicit message(flag value) : m_flag(value) {}

private:
    flag m_flag;
};

class VELMO_LIB_EXPORT int_message : public message
{
public:
    static ptr create(std::int64_t value) { return ptr(new int_message(value)); }
    std::int64_t get_int() const override { return m_value; }

private:
    explicit int_message(std::int64_t value) : message(flag::integer), m_value(value) {}
    std::int64_t m_value;
};

class VELMO_LIB_EXPORT string_message : public message
{
public:
    static ptr create(std::string value) { return ptr(new string_message(std::move(value))); }
    const std::string& get_string() const override { return m_value; }

private:
    explicit string_message(std::string value) : message(flag::string), m_value(std::move(value)) {}
    std::string m_value;
};

// A JSON value of another kind (a fraction, a boolean, null), as its JSON text.
class VELMO_LIB_EXPORT other_message : public message
{
public:
    static ptr create(std::string json) { return ptr(new other_message(std::move(json))); }
    const std::string& get_string() const override { return m_json; }

private:
    explicit other_message(std::string json) : message(flag::other), m_json(std::move(json)) {}
    std::string m_json;
};

class VELMO_LIB_EXPORT array_message : public message
{
public:
    static std::shared_ptr<array_message> create() { return std::shared_ptr<array_message>(new array_message); }
    const std::vector<ptr>& get_vector() const override { return m_values; }
    void push(ptr value) { m_values.push_back(std::move(value)); }

private:
    array_message() : message(flag::array) {}
    std::vector<ptr> m_values;
};

class VELMO_LIB_EXPORT object_message : public message
{
public:
    static std::shared_ptr<object_message> create() { return std::shared_ptr<object_message>(new object_message); }
    const std::map<std::string, ptr>& get_map() const override { return m_members; }
    void insert(const std::string& name, ptr value) { m_members[name] = std::move(value); }

private:
    object_message() : message(flag::object) {}
    std::map<std::string, ptr> m_members;
};

} // namespace sio

#pragma once

#include "cloud/error_entity.h"

#include <optional>
#include <utility>

// What a cloud call gives: a value (the record, possibly absent) or an error. Test isError() first.
template <class T> class CallResult {
public:
    static CallResult success(std::optional<T> value) {
        CallResult r;
        r.m_value = std::move(value);
        return r;
    }
    static CallResult failure(ErrorEntity error) {
        CallResult r;
        r.m_error = std::move(error);
        return r;
    }

    bool isError() const { return m_error.has_value(); }
    const std::optional<T> &value() const { return m_value; }
    const ErrorEntity &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<ErrorEntity> m_error;
};

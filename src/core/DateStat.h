#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/NumericStat.h"

// A date-time held as ticks in [Min, Max], the whole range of date-times by default.
class DateStat final : public NumericStat<std::int64_t> {
public:
    DateStat();
    explicit DateStat(std::int64_t current);

    std::type_index GetStatType() const override { return typeid(DateTime); }

protected:
    std::any Read() override;
    bool Write(const std::any& value) override;
};

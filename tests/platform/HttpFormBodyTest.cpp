#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FormBody.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct EncodingCase {
    Fields fields;
    std::string encoded;
};

TEST(PlatformFormBody, EncodesFieldsInTheOrderAdded) {
    const EncodingCase cases[] = {
        {{}, ""},
        {{{"gameId", "42"}}, "gameId=42"},
        {{{"b", "2"}, {"a", "1"}, {"b", "3"}}, "b=2&a=1&b=3"},
        {{{"empty", ""}, {"", "nameless"}}, "empty=&=nameless"},
        {{{"key", "a b&c=d+e%f"}}, "key=a%20b%26c%3Dd%2Be%25f"},
        {{{"unreserved", "AZaz09-._~"}}, "unreserved=AZaz09-._~"},
        {{{"json", "[{\"a\":1}]"}}, "json=%5B%7B%22a%22%3A1%7D%5D"},
        {{{"path/?#", "\xC3\xA9\n"}}, "path%2F%3F%23=%C3%A9%0A"},
        {{{"nul", std::string("a\0b", 3)}}, "nul=a%00b"},
    };
    for (const auto& [fields, encoded] : cases) {
        platform::FormBody body;
        for (const auto& [name, value] : fields) body.Add(name, value);
        EXPECT_EQ(body.Encode(), encoded);
    }
}

}  // namespace

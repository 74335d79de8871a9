#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Utils/LimitedJson.h"

namespace Ferlo {
namespace {

std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// What is within the limits reads as the plain parser reads it; what is past them is left out, and the
// members of a top-level object that lost a part are named.
TEST(LimitedJsonTest, LeavesOutWhatPassesTheLimits) {
    struct Case {
        std::string text;
        LimitedJson::Limits limits;
        std::string expected;  // the document, as JSON; "discarded" when it does not parse
        std::set<std::string> cut;
    };
    for (const Case& c : {
             Case{R"({"a":[1,{"b":"x"}],"n":null,"f":2.5,"a2":[]})",
                  {3},
                  R"({"a":[1,{"b":"x"}],"a2":[],"f":2.5,"n":null})",
                  {}},
             Case{R"({"a":[[[1]],2],"b":{"c":{}},"d":1})", {3}, R"({"a":[[],2],"b":{"c":{}},"d":1})", {"a"}},
             Case{R"({"a":{"b":{"c":{"d":1}}},"e":{"f":[[]]}})",
                  {3},
                  R"({"a":{"b":{}},"e":{"f":[]}})",
                  {"a", "e"}},
             Case{R"({"zz":)" + Nested(70000) + R"(,"k":1})",
                  {32},
                  R"({"k":1,"zz":)" + Nested(31) + "}",
                  {"zz"}},
             Case{Nested(10), {4}, Nested(4), {}},
             Case{R"([1,{"a":1},[2],"s",5])", {8, 3}, R"([1,{"a":1},[2]])", {}},
             Case{R"({"k":1,"k":2})", {8}, R"({"k":2})", {}},
             Case{R"({"a":1} x)", {8}, "discarded", {}},
             Case{R"({"a":[1,)", {8}, "discarded", {}},
             Case{"", {8}, "discarded", {}},
         }) {
        const LimitedJson::Result read = LimitedJson::Parse(c.text, c.limits);
        EXPECT_EQ(read.document.is_discarded() ? "discarded" : read.document.dump(), c.expected)
            << c.text.substr(0, 60);
        EXPECT_EQ(read.cutMembers, c.cut) << c.text.substr(0, 60);
        EXPECT_EQ(read.cut, !c.cut.empty() || c.text == Nested(10)) << c.text.substr(0, 60);
    }
}

}  // namespace
}  // namespace Ferlo

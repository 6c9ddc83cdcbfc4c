/*
 * Checks that a list's freed block goes to the next list of as many elements, though of another
 * type, and is filled anew; 1001 elements must not get it.
 */
#include "routing/NodeList.h"

#include <gtest/gtest.h>

using namespace brellix::routing;

namespace brellix::test {
namespace {

TEST(NodeList, TakesTheBlockThatAListGaveBackOnlyForAListOfTheSameSize)
{
    const void *block = nullptr;
    {
        const NodeList<float> first(1000, 1.5F);
        block = first.data();
    }
    const NodeList<std::uint32_t> larger(1001);
    EXPECT_NE(larger.data(), block);
    const NodeList<std::uint32_t> same(1000, 7);
    EXPECT_EQ(same.data(), block);
    EXPECT_EQ(same.back(), 7U);
}

} // namespace
} // namespace brellix::test

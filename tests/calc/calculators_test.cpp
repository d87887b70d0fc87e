// The list of calculators: each is found by its name, its facts agree with its page, each
// page has its own empty-field message, and its fields start with their default texts.
#include "motrel/calculators.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"
#include "calculator_texts.h"

namespace motrel {
namespace {

using testing::calculatorTexts;
using CalculatorCase = testing::CalculatorTexts;

class CalculatorTest : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(CalculatorTest, IsFoundByItsNameWithItsCaptionAndTab) {
    const Calculator* calculator = findCalculator(GetParam().name);
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->name, GetParam().name);
    EXPECT_EQ(calculator->caption, GetParam().caption);
    EXPECT_EQ(calculator->hasTab, GetParam().hasTab);
}

TEST_P(CalculatorTest, AllFieldsEmptyShowItsEmptyFieldMessage) {
    const Calculator* calculator = findCalculator(GetParam().name);
    ASSERT_NE(calculator, nullptr);
    const std::vector<std::string> empty(calculator->page.fieldCount);
    for (std::size_t selector = 0; selector < calculator->page.selectors.size(); ++selector) {
        const ClickResult result = runCalculation(calculator->page, empty, selector, ',');
        ASSERT_TRUE(std::holds_alternative<ShowEmptyFieldDialog>(result));
        EXPECT_EQ(std::get<ShowEmptyFieldDialog>(result).message, GetParam().emptyFieldMessage);
    }
}

TEST_P(CalculatorTest, FieldsStartWithTheirDefaultTexts) {
    const Calculator* calculator = findCalculator(GetParam().name);
    ASSERT_NE(calculator, nullptr);
    for (const FieldInfo& field : calculator->fields) {
        EXPECT_EQ(field.defaultText, testing::defaultTextOf(GetParam().name, field.key))
            << field.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Calculators, CalculatorTest, ::testing::ValuesIn(calculatorTexts),
                         testing::RowName());

TEST(CalculatorList, HasARowOfTextsForEachCalculatorInListOrder) {
    ASSERT_EQ(calculators().size(), std::size(calculatorTexts));
    for (std::size_t i = 0; i < calculators().size(); ++i) {
        EXPECT_EQ(calculators()[i]->name, calculatorTexts[i].name);
    }
    EXPECT_EQ(findCalculator("nonsense"), nullptr);
}

// Every loop over the list relies on these: a field's facts for each field of the page, a
// selector for an existing field, each quantity computed by at most one selector, and a default
// text that reads as a number.
TEST(CalculatorList, FactsAgreeWithEachPage) {
    for (const Calculator* calculator : calculators()) {
        SCOPED_TRACE(std::string(calculator->name));
        const PageDescription& page = calculator->page;
        EXPECT_EQ(calculator->fields.size(), page.fieldCount);
        EXPECT_LE(page.fieldCount, maxFieldsPerPage);
        EXPECT_FALSE(page.selectors.empty());
        std::set<std::size_t> targets;
        for (const Selector& selector : page.selectors) {
            EXPECT_LT(selector.target, page.fieldCount);
            EXPECT_TRUE(targets.insert(selector.target).second);
        }
        std::set<std::string_view> keys;
        for (const FieldInfo& field : calculator->fields) {
            EXPECT_TRUE(keys.insert(field.key).second) << field.key;
            EXPECT_LT(field.typical.low, field.typical.high) << field.key;
            if (!field.defaultText.empty()) {
                EXPECT_NO_THROW(readNumber(field.defaultText, ',')) << field.key;
            }
        }
    }
}

TEST(CalculatorList, NamesAreUnique) {
    std::set<std::string_view> names;
    for (const Calculator* calculator : calculators()) {
        EXPECT_TRUE(names.insert(calculator->name).second) << calculator->name;
    }
}

}  // namespace
}  // namespace motrel

/*
 * Looks up types by name and reaches the members of a singleton through a hand-made registry. The
 * fixture registers three types in one assembly, and the second test gives Bank's entry its
 * members before a Bank exists.
 */
#include "framework/core/reflection/reflection_utils.h"
#include "framework/core/singleton.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using namespace ReflectionUtils;

struct Bank : Singleton<Bank> {
  void Init() override {}
  int Doubled() const { return 2 * gold; }
  int gold = 4;
};

struct ReflectionTest : EngineTest {
  Assembly& assembly = Use<TypeRegistry>().AddAssembly("Town, Version=1");
  Type& bank = assembly.AddType("Town", "Bank");
  Type& well = assembly.AddType("Town.Square", "Well");
  Type& mill = assembly.AddType("Town", "Mill");
};

TEST_F(ReflectionTest, TypesAreFoundByTheirNames) {
  EXPECT_EQ(GetTypeByQualifiedName("Town.Square.Well"), &well);
  EXPECT_EQ(GetTypeByQualifiedName("Mill"), &mill);
  // A bare name reaches Mill, which lies directly in Town, but Well lies in the nested namespace
  // and needs its full name.
  EXPECT_EQ(GetTypeByQualifiedName("Well"), nullptr);
  EXPECT_EQ(GetQualifiedName("Well", "Square"), "Town.Square.Well, Town, Version=1");
  EXPECT_EQ(GetNameSpaces(assembly), (std::vector<std::string>{"Town", "Town.Square"}));
  EXPECT_EQ(GetTypeByQualifiedName(""), nullptr);
  EXPECT_EQ(Logged("Can't find the type -  - with the exception."), 1);
}

TEST_F(ReflectionTest, TheMembersOfASingletonAreReadAndWritten) {
  bank.statics["Instance"] = Member::Instance(&Bank::Instance, true);
  bank.members = {{"gold", Member::Field(&Bank::gold)}, {"Doubled", Member::Property(&Bank::Doubled)}};
  // The members are known, but there is no Bank to write to yet, so the write reports failure.
  EXPECT_FALSE(SetSingletonField({&bank}, "gold", 5));

  Make("Bank").Add<Bank>();
  EXPECT_TRUE(SetSingletonField({&bank}, "gold", 5));
  // The getter computes 2 * 5, which shows that the write above reached the live object.
  EXPECT_EQ(std::any_cast<int>(GetSingletonProperty({&bank}, "Doubled")), 10);
  // A property without a setter can't be written, and a field lookup doesn't find a property.
  EXPECT_FALSE(SetSingletonProperty({&bank}, "Doubled", 1));
  EXPECT_FALSE(GetSingletonField({&bank}, "Doubled").has_value());
  EXPECT_FALSE(GetSingletonInstance({.type = &bank, .flags = BindingFlags::NonPublic}).has_value());
}

}  // namespace
}  // namespace framework

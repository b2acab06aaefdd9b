/*
 * Checks which enter and exit calls a trigger and the things that touch it receive. Doorbells on
 * both objects append to two strings, so a test compares the exact order and number of calls, such
 * as "+-" for one complete visit. Arrange sets up a trigger and a body standing outside it; the
 * tests then move, disable or destroy one of them and step the engine to let the contacts be
 * reported.
 */
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "tests/support/solid_ground_test.h"

namespace engine {
namespace {

/// Writes "+" for each enter and "-" for each exit.
class Doorbell : public Component {
 public:
  explicit Doorbell(std::string& record) : _record(record) {}

  std::function<void()> onEnter;

 private:
  void OnTriggerEnter(Collider&) override {
    _record += '+';
    // The callback comes last because it may destroy this component's own object; the mark is
    // written by then and nothing here is used afterwards.
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider&) override { _record += '-'; }

  std::string& _record;
};

struct Records {
  std::string ofTrigger;
  std::string ofBody;
};

// Records is the first base, so it is built before the engine fixture and destroyed after it. The
// doorbells hold references to its strings and must not outlive them.
class TriggerTest : protected Records, public SolidGroundTest {
 protected:
  TriggerTest() { Arrange(); }

  /// A body that stands before a trigger.
  void Arrange() {
    trigger = Block({-1, 0, 4}, {1, 2, 6}, ColliderRole::Trigger);
    bell = trigger->Object().Add<Doorbell>(ofTrigger);
    body = Put<CharacterMover>({0, 0, 0});
    body->Object().Add<Doorbell>(ofBody);
  }
  void StepInside() {
    body->Object().SetPosition({0, 0, 5});
    Step(3);
  }

  Ref<Collider> trigger;
  Ref<Doorbell> bell;
  Ref<CharacterMover> body;
};

TEST_F(TriggerTest, BothSidesHearOfAWalkThrough) {
  // The trigger starts at z = 4. At 3.5 the mover's radius of 0.4 reaches 3.9, still outside; a
  // further 0.2 makes it touch.
  body->Move({0, 0, 3.5f});
  Step(3);
  EXPECT_EQ(ofTrigger, "");
  body->Move({0, 0, 0.2f});
  // Staying inside for many steps must not repeat the enter.
  Step(30);
  EXPECT_EQ(ofTrigger, "+");
  body->Move({0, 0, 3});
  Step(3);
  EXPECT_EQ(ofTrigger, "+-");
  EXPECT_EQ(ofBody, "+-");
}

TEST_F(TriggerTest, EveryEnterHasOneExitHoweverTheContactEnds) {
  // Switching off and on between two steps ends the old contact and starts a new one, hence "+-+".
  const auto blink = [](Collider& side) {
    side.Object().SetActive(false);
    side.Object().SetActive(true);
  };
  const std::pair<std::function<void(Collider&)>, std::string> endings[] = {
      {[](Collider& side) { side.SetEnabled(false); }, "+-"},
      {[](Collider& side) { side.Object().SetActive(false); }, "+-"},
      {[](Collider& side) {
         side.Object().SetPosition({50, 0, 0});
       },
       "+-"},
      {[](Collider& side) { side.Object().Destroy(); }, "+-"},
      {[](Collider& side) { side.Object().DestroyNow(); }, "+-"},
      {[](Collider& side) { side.SetEnabled(false), side.Remove(); }, "+-"},
      {blink, "+-+"},
  };
  int number = 0;
  for (const auto& [end, expected] : endings) {
    // The contact may be ended from either side, and both records must agree each time.
    for (const bool endsTrigger : {true, false}) {
      SCOPED_TRACE(fmt::format("case {}", ++number));
      StepInside();
      end(endsTrigger ? *trigger : *body);
      Step(3);
      EXPECT_EQ(ofTrigger, expected);
      EXPECT_EQ(ofBody, expected);
      // After the blink the contact is still open, and clearing the scene must not add its exit.
      Use<Scene>().Clear();
      EXPECT_EQ(ofTrigger, expected) << "a scene ends in silence";
      ofTrigger = ofBody = "";
      Arrange();
    }
  }
}

TEST_F(TriggerTest, ATriggerThatClosesAtItsFirstCatchReportsNoSecond) {
  // The trigger closes in the middle of reporting, while a second mover is inside it as well.
  bell->onEnter = [&] { trigger->SetEnabled(false); };
  Put<CharacterMover>({0, 0, 5});
  StepInside();
  EXPECT_EQ(ofTrigger, "+-");
  EXPECT_EQ(ofBody, "+-") << "the older body comes first";
}

TEST_F(TriggerTest, ABodyHearsNoExitFromATriggerThatWasGoneBeforeItsEnter) {
  bell->onEnter = [&] { trigger->Object().DestroyNow(); };
  StepInside();
  EXPECT_EQ(ofTrigger, "+-");
  // The trigger's side is told first. By the time the body's turn comes the trigger is gone, so
  // the body hears of neither enter nor exit.
  EXPECT_EQ(ofBody, "");
}

TEST_F(TriggerTest, ItReportsARiderButNotItsCarrierOrAnIgnoredLayer) {
  SceneObject& vehicle = Make("Vehicle");
  body->Object().SetParent(&vehicle);
  // This sphere overlaps the body that carries it, which must not count as a hit.
  body->Object().AddChild("Bat").Add<SphereCollider>(1.0f, Vec3(0), ColliderRole::Hitbox);
  Put<CharacterMover>({0, 0, 5.9f}).Object().SetLayer(7);
  Physics::SetLayersCollide(0, 7, false);
  Step(3);
  EXPECT_EQ(ofTrigger + ofBody, "");
  vehicle.SetPosition({0, 0, 5});
  Step(3);
  // Moving the vehicle brings the body inside, although the body's own local position hasn't
  // changed.
  EXPECT_EQ(ofTrigger + ofBody, "++");
}

TEST_F(TriggerTest, AHitboxHitsWhatItFliesOrSwingsPastButNotWhenItIsReused) {
  SceneObject& bullet = Put<SphereCollider>({-5, 1, 0}, 0.1f, Vec3(0), ColliderRole::Hitbox).Object();
  Step(3);
  // One jump from x = -5 to 5 never places the bullet on the body, so the hit must come from the
  // path between.
  bullet.SetPosition({5, 1, 0});
  Step(3);
  EXPECT_EQ(std::exchange(ofBody, ""), "+-");

  // Switching it off and on breaks the path, so the way back to the start is not taken for a
  // flight.
  bullet.SetActive(false);
  bullet.SetActive(true);
  bullet.SetPosition({-5, 1, 0});
  Step(3);
  EXPECT_EQ(ofBody, "");

  SceneObject& bat =
      Put<BoxCollider>({0, 1, -2}, Vec3(0.1f, 0.1f, 2), kForward, ColliderRole::Hitbox).Object();
  bat.SetRotation(FromYaw(-70));
  Step(3);
  bat.SetRotation(FromYaw(70));
  Step(3);
  EXPECT_EQ(ofBody, "+-");
}

}  // namespace
}  // namespace engine

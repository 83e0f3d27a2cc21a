/*
 * Tests how the injector resolves types from its rules: singletons made on demand, interfaces
 * bound to an implementation, and ready-made values. The sample types pull their dependencies in
 * inject(), so one request can set off a chain such as Consumer to Model to Config. Failures are
 * checked too: a missing rule or a type that needs itself ends in std::logic_error.
 */
#include "platform/wiring/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using platform::wiring::Injector;

namespace test_wiring {

// Shared by the whole program, so SetUp resets it before each test; every default-constructed
// Config raises it, including those the tests make themselves.
inline int configsMade = 0;

struct Config {
    Config() { ++configsMade; }
    std::string locale = "en";
};

struct Service {
    virtual ~Service() = default;
    virtual std::string name() const = 0;
};

// A second base ahead of Service puts the Service part at an offset inside the object.
struct Padding {
    virtual ~Padding() = default;
    double padding = 0;
};

struct RealService : Padding, Service {
    std::string name() const override { return "real"; }
};

// Pulls its dependency, and records what it saw of it while being injected.
struct Model {
    std::shared_ptr<Config> config;
    // A copy taken during injection, so it proves the Config was already usable then and not
    // filled in later.
    std::string localeAtInjection;
    void inject(Injector& injector) {
        config = injector.getInstance<Config>();
        localeAtInjection = config->locale;
    }
};

struct Consumer {
    std::shared_ptr<Model> model;
    void inject(Injector& injector) { model = injector.getInstance<Model>(); }
};

struct SelfNeeding {
    // Asks for the very type being made, which without a guard would recurse without end.
    void inject(Injector& injector) { injector.getInstance<SelfNeeding>(); }
};

struct Unmapped {};

}  // namespace test_wiring

namespace {

using namespace test_wiring;

struct InjectorTest : ::testing::Test {
    void SetUp() override { configsMade = 0; }
    Injector injector;
};

TEST_F(InjectorTest, SingletonIsMadeOnFirstRequestThenShared) {
    injector.mapSingleton<Config>();
    EXPECT_TRUE(injector.hasMapping<Config>());
    // Mapping only records the rule; the object is made by the first getInstance.
    EXPECT_EQ(configsMade, 0);

    auto first = injector.getInstance<Config>();
    auto second = injector.getInstance<Config>();

    EXPECT_EQ(configsMade, 1);
    EXPECT_EQ(first, second);
}

TEST_F(InjectorTest, SingletonOfAnInterfaceIsOneImplementation) {
    injector.mapSingletonOf<Service, RealService>();

    auto service = injector.getInstance<Service>();

    EXPECT_EQ(service->name(), "real");
    EXPECT_EQ(service, injector.getInstance<Service>());
    // The rule is stored under the interface alone, so the implementation cannot be requested by
    // its own type.
    EXPECT_FALSE(injector.hasMapping<RealService>());
}

TEST_F(InjectorTest, ValueReplacesASingletonRuleEvenAfterItWasMade) {
    injector.mapSingleton<Config>();
    auto made = injector.getInstance<Config>();

    auto value = std::make_shared<Config>();
    value->locale = "fr";
    injector.mapValue(value);

    EXPECT_EQ(injector.getInstance<Config>(), value);
    // The local pointer keeps the old singleton alive, so the two addresses cannot coincide by
    // reuse.
    EXPECT_NE(injector.getInstance<Config>(), made);
}

TEST_F(InjectorTest, SingletonIsInjectedBeforeItIsHandedOut) {
    auto config = std::make_shared<Config>();
    // Differs from the default "en", so seeing "de" in the Model shows that this Config was the
    // one injected.
    config->locale = "de";
    injector.mapValue(config);
    injector.mapSingleton<Model>();

    // Consumer has no rule of its own; instantiate still runs its inject(), which requests the
    // Model singleton and through it the Config.
    auto consumer = injector.instantiate<Consumer>();

    ASSERT_NE(consumer->model, nullptr);
    EXPECT_EQ(consumer->model->config, config);
    EXPECT_EQ(consumer->model->localeAtInjection, "de");
    EXPECT_EQ(consumer->model, injector.getInstance<Model>());
}

TEST_F(InjectorTest, InstantiateMakesANewInjectedObjectEachTimeWithoutMappingIt) {
    injector.mapSingleton<Config>();

    auto a = injector.instantiate<Model>();
    auto b = injector.instantiate<Model>();

    EXPECT_NE(a, b);
    // The models differ, yet both pulled the one Config singleton.
    EXPECT_EQ(a->config, b->config);
    EXPECT_FALSE(injector.hasMapping<Model>());
}

TEST_F(InjectorTest, InjectIntoFillsAnExistingObject) {
    injector.mapSingleton<Config>();
    Model model;
    Config plain;  // no inject(): left alone

    injector.injectInto(model);
    injector.injectInto(plain);

    EXPECT_EQ(model.config, injector.getInstance<Config>());
}

TEST_F(InjectorTest, UnmappedRequestNamesTheType) {
    try {
        injector.getInstance<Unmapped>();
        // Reached only if the request returns normally, so a silent null would fail the test as
        // well.
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("test_wiring::Unmapped"), std::string::npos) << error.what();
    }
}

TEST_F(InjectorTest, MissingDependencyOfASingletonLeavesItsRuleUsable) {
    injector.mapSingleton<Model>();
    // Model has a rule but its inject() asks for Config, which has none yet, so the exception
    // comes from the nested request. Once Config is mapped, the same Model rule works.
    EXPECT_THROW(injector.getInstance<Model>(), std::logic_error);

    injector.mapSingleton<Config>();
    EXPECT_NE(injector.getInstance<Model>()->config, nullptr);
}

TEST_F(InjectorTest, SingletonThatNeedsItselfFailsInsteadOfRecursing) {
    injector.mapSingleton<SelfNeeding>();
    EXPECT_THROW(injector.getInstance<SelfNeeding>(), std::logic_error);
}

}  // namespace

#pragma once

// A device, the resource cache over a temporary folder, the game clock in fixed steps and the
// race manager, with helpers that write a race (a skinned body model and motions of chosen
// lengths, written by the model writer) and bind actors to it. Frames advance the clock and run
// the actor's per-frame steps in the order the character instance does.

#include "actor/ActorInstance.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "model/tests/ModelFixture.h"
#include "resource/TextFileLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CActorFixture : public CModelFixture
{
protected:
    static constexpr uint32_t kRace = 101;
    static constexpr uint16_t kGeneral = 1;

    void SetUp() override
    {
        CModelFixture::SetUp();
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_races = std::make_unique<CRaceManager>();
        WriteModel("body.gr2", 1.0f);
        WriteText("race/shape.msm", "ScriptType RaceDataScript\nBaseModelFileName \"body.gr2\"\n");
    }

    void TearDown() override
    {
        m_actors.clear();
        m_races.reset();
        CTextFileLoader::DestroySystem();
        CModelFixture::TearDown();
    }

    static void WriteText(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path(name);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream(name, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    }

    // A skinned column whose one animation lasts the given seconds.
    void WriteModel(const std::string& name, float seconds)
    {
        modelwriter::SScene scene = modelwriter::MakeSkinnedModel("hero", "hero.dds");
        scene.animations[0].channels[0].times = {0.0f, seconds};
        WriteFile(name, modelwriter::WriteModel(scene));
    }

    // Creates the race from the shape file, with the general mode.
    CRaceData* MakeRace(uint32_t race = kRace, const char* shapeFile = "race/shape.msm")
    {
        m_races->CreateRace(race);
        m_races->SelectRace(race);
        CRaceData* data = m_races->GetSelectRaceDataPointer();
        EXPECT_TRUE(data->LoadRaceData(shapeFile));
        data->RegisterMotionMode(kGeneral);
        return data;
    }

    // A motion of the given length in a mode; extra goes into the motion script.
    void AddMotion(CRaceData* race, uint16_t mode, uint16_t motion, float seconds, const std::string& extra = "",
                   uint8_t percentage = 100)
    {
        const std::string base =
            "motion_" + std::to_string(mode) + "_" + std::to_string(motion) + "_" + std::to_string(m_motionFiles++);
        WriteModel(base + ".gr2", seconds);
        WriteText(base + ".msa", "ScriptType MotionData\nMotionFileName \"" + base + ".gr2\"\nMotionDuration " +
                                     std::to_string(seconds) + "\n" + extra);
        race->RegisterMotionMode(mode);
        ASSERT_NE(race->RegisterMotionData(mode, motion, (base + ".msa").c_str(), percentage), nullptr);
    }

    // A new actor bound to the race, dressed in its base model.
    CActorInstance* MakeActor(uint32_t race = kRace)
    {
        m_actors.push_back(std::make_unique<CActorInstance>());
        CActorInstance* actor = m_actors.back().get();
        actor->SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
        EXPECT_TRUE(actor->SetRace(race));
        actor->SetShape(0);
        actor->RefreshActorInstance();
        return actor;
    }

    // One game step: the clock moves on and the owner's per-frame calls run; the transform step
    // updates the scene object (its clock) for the next frame.
    void Frame(CActorInstance& actor)
    {
        m_timer.Advance();
        actor.PhysicsProcess();
        actor.RotationProcess();
        actor.ComboProcess();
        actor.MovementProcess();
        actor.MotionEventProcess(true);
        actor.TransformProcess();
    }

    // Runs frames until the actor's local time has moved on by the seconds.
    void Run(CActorInstance& actor, float seconds)
    {
        const float until = actor.GetLocalTime() + seconds;
        while (actor.GetLocalTime() < until)
            Frame(actor);
    }

    static std::string Captured(const std::function<void()>& run)
    {
        ::testing::internal::CaptureStderr();
        run();
        return ::testing::internal::GetCapturedStderr();
    }

    CTimer m_timer;
    std::unique_ptr<CRaceManager> m_races;
    std::vector<std::unique_ptr<CActorInstance>> m_actors;
    int m_motionFiles = 0;
};

// Records what the actor reports.
class CRecordingEventHandler : public CActorInstance::IEventHandler
{
public:
    struct SCall
    {
        std::string name;
        SState state;
        uint32_t a = 0, b = 0;
    };

    void OnSyncing(const SState& s) override { calls.push_back({"Syncing", s}); }
    void OnWaiting(const SState& s) override { calls.push_back({"Waiting", s}); }
    void OnMoving(const SState& s) override { calls.push_back({"Moving", s}); }
    void OnMove(const SState& s) override { calls.push_back({"Move", s}); }
    void OnStop(const SState& s) override { calls.push_back({"Stop", s}); }
    void OnWarp(const SState& s) override { calls.push_back({"Warp", s}); }
    void OnSetAffect(uint32_t a) override { calls.push_back({"SetAffect", {}, a}); }
    void OnResetAffect(uint32_t a) override { calls.push_back({"ResetAffect", {}, a}); }
    void OnClearAffects() override { calls.push_back({"ClearAffects", {}}); }
    void OnAttack(const SState& s, uint32_t motion) override { calls.push_back({"Attack", s, motion}); }
    void OnUseSkill(const SState& s, uint32_t motion, uint32_t argument) override
    {
        calls.push_back({"UseSkill", s, motion, argument});
    }
    void OnHit(uint32_t skill, CActorInstance&, bool send) override { calls.push_back({"Hit", {}, skill, send}); }
    void OnChangeShape() override { calls.push_back({"ChangeShape", {}}); }

    std::size_t Count(const std::string& name) const
    {
        std::size_t n = 0;
        for (const SCall& c : calls)
            n += c.name == name;
        return n;
    }

    std::vector<SCall> calls;
};

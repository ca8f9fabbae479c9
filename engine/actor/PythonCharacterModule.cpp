// The chr script module: scripts create, select, dress, move, animate and query character
// instances and run the character manager's per-frame passes. Most functions act on the
// manager's selected instance and do nothing without one. A missing or ill-typed argument makes
// a function do nothing and answer None (the error is cleared), except MoveToDestPosition,
// testSetRideMan and WeaponTraceSetTexture, which raise the bad-argument error.
#include "script/ScriptArguments.h"

#include "actor/ActorInstance.h"
#include "actor/ActorModules.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "graphics/Screen.h"
#include "interface/AbstractPlayer.h"
#include "tables/PythonNonPlayer.h"

#include <cmath>
#include <optional>
#include <string>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;
using scriptbind::TArgs;

// Race given to mounts when the script names none: MountHorse passes it every time, and
// testSetRideMan falls back to it when its third argument is left out.
constexpr uint32_t kDefaultMountRace = 20030;
// Compared in Select with the event type the mob table gives for an instance's virtual number; a
// match is what makes the instance light up green.
constexpr uint8_t kClickEventShop = 2;
// Answer of GetVirtualNumber and GetInstanceType for a vid with no instance. It equals the
// exported INSTANCE_TYPE_PLAYER (6), so a script that must tell a missing instance from a real
// player has to ask HasInstance first.
constexpr int kUnknownInstanceValue = 6;

// Given to the binders as their second template argument, it supplies the manager reference that
// the bound functions take first. Functions that never touch the manager, such as RaceToJob or
// LookAt, are bound without it.
CPythonCharacterManager* Characters()
{
    // The text identifies the chr module and the object it needs, so a failed requirement can be
    // traced back to here.
    return scriptbind::Require<CPythonCharacterManager>("chr: the character manager");
}

// Scripts pass vids as signed ints while the manager keys them as uint32_t. The cast keeps the bit
// pattern, so a vid above 2147483647 that reached the script as a negative number still finds its
// instance. Gives null for an unknown vid, which callers must check.
CInstanceBase* ByVID(CPythonCharacterManager& characters, int vid)
{
    return characters.GetInstancePtr(static_cast<uint32_t>(vid));
}

// Runs f on the selected instance, when there is one.
template <typename F>
void OnSelected(CPythonCharacterManager& characters, F&& f)
{
    // The selection is looked up anew on each call, so no instance pointer is held between script
    // calls. f runs before OnSelected returns, which is why the lambdas passed in can capture
    // their function's arguments by reference.
    if (CInstanceBase* instance = characters.GetSelectedInstancePtr())
        f(*instance);
}

// The counterpart of OnSelected for functions that name their target: it leaves the selection
// alone, and an unknown vid means f is not run and the script gets no sign of it.
template <typename F>
void OnVID(CPythonCharacterManager& characters, int vid, F&& f)
{
    if (CInstanceBase* instance = ByVID(characters, vid))
        f(*instance);
}

// Scripts give three colour channels; the alpha is fixed at 1 here so that the float and the
// packed variants of the render mode functions build the same kind of colour.
D3DCOLORVALUE Opaque(float r, float g, float b)
{
    return D3DCOLORVALUE{r, g, b, 1.0f};
}

// Unpacks a 0xRRGGBB integer into channels from 0 to 1. For 0xFF8000, red is 255 / 255 = 1.0,
// green is 128 / 255, about 0.502, and blue is 0. Bits above the lowest 24 are masked away, so an
// alpha byte in the number has no effect.
D3DCOLORVALUE FromRGB(int rgb)
{
    // Shifting an unsigned value brings in zero bits from the left, whatever the sign of the int
    // the script passed.
    const auto value = static_cast<uint32_t>(rgb);
    return Opaque(((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f);
}

// Shared by the additive and the modulating modes. Both hand their colour over through
// SetAddColor, so an actor holds one such colour and the latest call replaces it, whichever mode
// it was made for.
void SetColorMode(CInstanceBase& instance, int mode, const D3DCOLORVALUE& color)
{
    CActorInstance& actor = instance.GetGraphicThingInstanceRef();
    actor.SetRenderMode(mode);
    actor.SetAddColor(color);
}

// --- Creation, registry and passes ------------------------------------------------------------------

bool ReadDictInteger(PyObject* dict, const char* key, uint32_t* out)
{
    // PyDict_GetItemString returns a borrowed reference, so value must not be released here. A
    // missing key counts as success and leaves *out as the caller set it, which makes each key of
    // the record optional.
    PyObject* value = PyDict_GetItemString(dict, key);
    if (!value)
        return true;
    // The project's integer reader works on tuples, so the value is wrapped in a tuple of one and
    // read at index 0. PyTuple_Pack takes its own reference to the value, so releasing the tuple
    // later leaves the dictionary's entry intact.
    PyObject* one = PyTuple_Pack(1, value);
    if (!one)
        return false;
    // Read into a local first, so that a value of the wrong type cannot disturb the default
    // already in *out.
    unsigned int read = 0;
    const bool ok = PyTuple_GetUnsignedInteger(one, 0, &read);
    Py_DECREF(one);
    if (ok)
        *out = read;
    // False means the key was there but held no usable integer. CreateInstance then gives up
    // instead of creating an instance from half a record.
    return ok;
}

// (vid[, {"horse", "x", "y"}]): a vid alone registers the instance; with the record (whose
// values must be integers) the instance is created; a record that cannot be read does nothing.
void CreateInstance(CPythonCharacterManager& characters, int vid, TArgs args)
{
    // The tuple holds all the script's arguments, the vid included, so a size below 2 means that
    // no record was given.
    if (PyTuple_Size(args.tuple) < 2)
    {
        // Registering makes the vid known to the manager without any creation data; the script can
        // then select the instance and dress it step by step with SetRace, SetArmor and the
        // others.
        characters.RegisterInstance(static_cast<uint32_t>(vid));
        return;
    }
    // Starts as null and is filled by the tuple reader; the type check comes second because
    // PyDict_Check needs a real object to look at.
    PyObject* dict = nullptr;
    if (!PyTuple_GetObject(args.tuple, 1, &dict) || !PyDict_Check(dict))
        return;
    // Fixed values for whatever the record cannot express: the instance is a player called NONAME
    // with both speeds at 100. The script can change the name and look afterwards through the
    // selection.
    CInstanceBase::SCreateData data;
    data.m_bType = CInstanceBase::INSTANCE_TYPE_PLAYER;
    data.m_dwVID = static_cast<uint32_t>(vid);
    data.m_stName = "NONAME";
    data.m_dwMovSpd = 100;
    data.m_dwAtkSpd = 100;
    data.m_dwArmor = 8;
    // Position keys left out of the record keep these zeros, so {"horse": 20030} alone creates a
    // mounted instance at (0, 0).
    uint32_t x = 0;
    uint32_t y = 0;
    // The tests stop at the first key that cannot be read, and nothing has reached the manager by
    // then, so a bad record leaves no instance behind. "horse" is read straight into the creation
    // data, so leaving it out keeps the default of SCreateData.
    if (!ReadDictInteger(dict, "horse", &data.m_dwMountVnum) || !ReadDictInteger(dict, "x", &x) ||
        !ReadDictInteger(dict, "y", &y))
        return;
    // The reader yields unsigned numbers while positions are signed, hence the conversion once
    // both have been read.
    data.m_lPosX = static_cast<int32_t>(x);
    data.m_lPosY = static_cast<int32_t>(y);
    characters.CreateInstance(data);
}

void DeleteInstance(CPythonCharacterManager& characters, int vid)
{
    characters.DeleteCharacterInstance(static_cast<uint32_t>(vid));
}

void DeleteInstanceByFade(CPythonCharacterManager& characters, int vid)
{
    characters.DeleteInstanceByFade(static_cast<uint32_t>(vid));
}

// Sets the target for the functions that go through OnSelected and for the queries without a vid,
// such as GetRace and GetName. Scripts call it before those; the functions that take a vid do not
// depend on it.
void SelectInstance(CPythonCharacterManager& characters, int vid)
{
    characters.SelectCharacterInstance(static_cast<uint32_t>(vid));
}

// The reliable way to test a vid. Several queries answer an unknown vid with a value that a real
// instance could also have, for example 0 from GetGuildID or 6 from GetInstanceType.
bool HasInstance(CPythonCharacterManager& characters, int vid)
{
    return ByVID(characters, vid) != nullptr;
}

void Destroy(CPythonCharacterManager& characters)
{
    characters.Destroy();
}

// Update, Deform, Render and RenderCollision each forward to one manager pass and none of them
// starts another, so the order of the passes within a frame is set by the script that calls them.
void Update(CPythonCharacterManager& characters)
{
    characters.Update();
}

void Deform(CPythonCharacterManager& characters)
{
    characters.Deform();
}

void Render(CPythonCharacterManager& characters)
{
    characters.Render();
}

void RenderCollision(CPythonCharacterManager& characters)
{
    characters.RenderCollision();
}

// Answers -1 when nothing is picked, so scripts should compare with -1 and not test for truth: a
// vid of 0 would count as false, and -1 counts as true in Python.
int Pick(CPythonCharacterManager& characters)
{
    uint32_t vid = 0;
    return characters.GetPickedVID(&vid) ? static_cast<int>(vid) : -1;
}

int PickAll(CPythonCharacterManager& characters)
{
    return characters.PickAll();
}

// Makes the instance called name the main one and answers 1. If no instance has that name, it
// turns the camera mode off, goes back to the instance called fallback when there is one, clears
// the stored name and answers 0. So 0 also covers a successful return to the player's own
// character.
int SetMainInstance(CPythonCharacterManager& characters, std::string name, std::string fallback, int cameraMode)
{
    // The old main instance is stopped before the switch, while the manager still knows it as
    // main; after SetMainInstance this pointer could no longer be had from GetMainInstancePtr. It
    // happens even when the switch then fails.
    if (CInstanceBase* main = characters.GetMainInstancePtr())
        main->Stop();
    // Without a player object there is nothing to keep in step with the manager, so the main
    // instance stays as it was.
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (!player)
        return 0;
    if (CInstanceBase* watched = characters.GetInstancePtrByName(name.c_str()))
    {
        // Any non-zero script value turns the mode on; the fallback path below always turns it
        // off.
        player->SetCameraMode(cameraMode != 0);
        // The player and the manager each keep their own idea of the main character. Both are set
        // from the same virtual ID here and in the fallback branch; changing one alone would leave
        // them pointing at different instances.
        player->SetMainCharacterIndex(watched->GetVirtualID());
        characters.SetMainInstance(watched->GetVirtualID());
        player->SetMainInstanceName(name.c_str());
        return 1;
    }
    player->SetCameraMode(false);
    // When the fallback name is unknown too, the main instance is left unchanged, but the camera
    // mode and the stored name are still reset.
    if (CInstanceBase* own = characters.GetInstancePtrByName(fallback.c_str()))
    {
        player->SetMainCharacterIndex(own->GetVirtualID());
        characters.SetMainInstance(own->GetVirtualID());
    }
    // Null instead of a name marks that no other instance is being followed.
    player->SetMainInstanceName(nullptr);
    return 0;
}

// Puts a mounted test character under the fixed vid 1. Unlike CreateInstance it registers the
// instance first and then calls Create on it directly, so the manager's own CreateInstance is not
// involved.
void TestSetRideMan(CPythonCharacterManager& characters, int x, int y, std::optional<int> mount)
{
    // May give null, in which case there is nothing to fill and the function ends without a word
    // to the script.
    CInstanceBase* instance = characters.RegisterInstance(1);
    if (!instance)
        return;
    CInstanceBase::SCreateData data;
    data.m_bType = CInstanceBase::INSTANCE_TYPE_PLAYER;
    data.m_dwVID = 1;
    data.m_dwHair = 100;
    data.m_dwMovSpd = 100;
    data.m_dwAtkSpd = 100;
    data.m_lPosX = x;
    data.m_lPosY = y;
    // The default stands in for an absent argument, not for zero: a script that passes 0 gets 0 as
    // its mount number, while one that passes just x and y gets 20030.
    data.m_dwMountVnum = static_cast<uint32_t>(mount.value_or(kDefaultMountRace));
    instance->Create(data);
}

// --- Queries ----------------------------------------------------------------------------------------

bool IsEnemy(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance && instance->IsEnemy();
}

bool IsNPC(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance && instance->IsNPC();
}

bool IsPartyMember(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance && instance->IsPartyMember();
}

bool IsGameMaster(CPythonCharacterManager& characters, int vid)
{
    // Here vid 0 stands for the main instance, so a script can ask about the player's own
    // character without knowing its vid. The other queries by vid look 0 up like any other number.
    CInstanceBase* instance = vid == 0 ? characters.GetMainInstancePtr() : ByVID(characters, vid);
    return instance && instance->IsGameMaster();
}

bool IsBattlePassPremium(CPythonCharacterManager& characters)
{
    // Asks about the main instance, not the selected one, and answers False while there is no main
    // instance.
    CInstanceBase* main = characters.GetMainInstancePtr();
    return main && main->IsBattlePassPremium();
}

// Answers the three coordinates as floats, or None for an unknown vid, so a script has to test the
// result before unpacking it. The y value is given as stored, without the sign change that
// GetProjectPosition makes.
PyObject* GetPixelPosition(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    if (!instance)
        return Py_BuildNone();
    TPixelPosition position;
    instance->GetPixelPosition(&position);
    return Py_BuildValue("(fff)", position.x, position.y, position.z);
}

// Gives the screen point of an instance, for placing things such as a label above a character;
// heightOffset raises the point in world units before projection. The pair (-100, -100) stands for
// no usable point, so callers can unpack the result without testing for None.
PyObject* GetProjectPosition(CPythonCharacterManager& characters, int vid, int heightOffset)
{
    CInstanceBase* instance = ByVID(characters, vid);
    if (!instance)
        return Py_BuildValue("(ii)", -100, -100);
    TPixelPosition position;
    instance->GetPixelPosition(&position);
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    // World pixel positions and the projection have opposite y directions, hence the minus sign.
    // The offset is added to z before projecting, so its size on screen shrinks with distance as
    // the character's does.
    CScreen::ProjectPositionWithDepth(position.x, -position.y, position.z + static_cast<float>(heightOffset), &x, &y,
                                      &depth);
    // The cast drops the fraction: a depth of 0.999 becomes 0 and passes, while anything from 1.0
    // up to but not including 2.0 becomes 1 and is treated as having no screen point.
    if (static_cast<int>(depth) == 1)
        return Py_BuildValue("(ii)", -100, -100);
    return Py_BuildValue("(ii)", static_cast<int>(x), static_cast<int>(y));
}

int GetVirtualNumber(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance ? static_cast<int>(instance->GetVirtualNumber()) : kUnknownInstanceValue;
}

// Reads the type from the graphic actor, whereas SetInstanceType writes through the instance. The
// result is one of the numbers behind the INSTANCE_TYPE constants.
int GetInstanceType(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance ? static_cast<int>(instance->GetGraphicThingInstanceRef().GetActorType()) : kUnknownInstanceValue;
}

int GetGuildID(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance ? static_cast<int>(instance->GetGuildID()) : 0;
}

// An unknown vid gives the text "None", which is a non-empty string and so true in Python;
// comparing the result with the None object does not detect it.
std::string GetNameByVID(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = ByVID(characters, vid);
    return instance ? instance->GetNameString() : std::string("None");
}

// Answers 0 when nothing is selected, and 0 is also a race that RaceToSex handles, so the result
// alone does not show whether there was a selection.
int GetRace(CPythonCharacterManager& characters)
{
    CInstanceBase* instance = characters.GetSelectedInstancePtr();
    return instance ? static_cast<int>(instance->GetRace()) : 0;
}

// The result type depends on the selection: text for the selected instance, the integer 0 without
// one. This is why it returns a PyObject and not a std::string as GetNameByVID does.
PyObject* GetName(CPythonCharacterManager& characters)
{
    CInstanceBase* instance = characters.GetSelectedInstancePtr();
    return instance ? Py_BuildText(instance->GetNameString()) : PyLong_FromLong(0);
}

// Mirrors the stored angle, so a stored 90 is answered as 270 and a stored 0 as 360, not 0.
// SetRotation adds half a turn instead of mirroring, so feeding this result back to it does not in
// general restore the same angle.
float GetRotation(CPythonCharacterManager& characters)
{
    CInstanceBase* instance = characters.GetSelectedInstancePtr();
    return instance ? 360.0f - instance->GetRotation() : 0.0f;
}

// Flattens the actor's box to (min x, min y, max x, max y), dropping the heights. Without a
// selection it answers four zeros, an empty box, so callers can unpack it either way.
PyObject* GetBoundBoxOnlyXY(CPythonCharacterManager& characters)
{
    CInstanceBase* instance = characters.GetSelectedInstancePtr();
    if (!instance)
        return Py_BuildValue("(ffff)", 0.0f, 0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 minimum;
    D3DXVECTOR3 maximum;
    instance->GetGraphicThingInstanceRef().GetBoundBox(&minimum, &maximum);
    return Py_BuildValue("(ffff)", minimum.x, minimum.y, maximum.x, maximum.y);
}

// Answers the pair (alignment, grade), or (0, 4) when nothing is selected.
PyObject* TestGetPKData(CPythonCharacterManager& characters)
{
    CInstanceBase* instance = characters.GetSelectedInstancePtr();
    if (!instance)
        return Py_BuildValue("(Li)", 0LL, 4);
    // The L format makes Py_BuildValue take a long long from its variable arguments. Nothing
    // converts those to fit the format, so the cast here and the LL suffix above are needed to
    // pass the right width.
    return Py_BuildValue("(Li)", static_cast<long long>(instance->GetAlignment()), instance->GetAlignmentGrade());
}

// Races 0 to 3 and 4 to 7 cover the same four jobs: race 1 and race 5 both give 1, as 5 % 4 = 1.
// RaceToSex tells the two races of a job apart.
int RaceToJob(int race)
{
    return race % 4;
}

// Exactly one race of each pair that shares a job answers True: of 0 and 4 it is 0, of 1 and 5 it
// is 5, of 2 and 6 it is 2, of 3 and 7 it is 7. Numbers outside 0 to 7 answer False.
bool RaceToSex(int race)
{
    return race == 0 || race == 2 || race == 5 || race == 7;
}

// --- Appearance and state of the selected instance ----------------------------------------------------

void SetRace(CPythonCharacterManager& characters, int race)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetRace(static_cast<uint32_t>(race)); });
}

void SetVirtualID(CPythonCharacterManager& characters, int vid)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetVirtualID(static_cast<uint32_t>(vid)); });
}

// The name is passed with its length, which counts bytes, not characters, so a name in a
// multi-byte encoding has a larger count than the letters it shows.
void SetNameString(CPythonCharacterManager& characters, std::string name)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetNameString(name.c_str(), static_cast<int>(name.size())); });
}

void SetInstanceType(CPythonCharacterManager& characters, int type)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetInstanceType(type); });
}

// Sets the armour and then has the actor refresh itself at once. ChangeShape takes the same kind
// of number but goes through ChangeArmor and makes no refresh call of its own.
void SetArmor(CPythonCharacterManager& characters, int vnum)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.SetArmor(static_cast<uint32_t>(vnum));
        i.GetGraphicThingInstanceRef().RefreshActorInstance();
    });
}

void ChangeShape(CPythonCharacterManager& characters, int vnum)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.ChangeArmor(static_cast<uint32_t>(vnum)); });
}

void SetWeapon(CPythonCharacterManager& characters, int vnum)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetWeapon(static_cast<uint32_t>(vnum), 0); });
}

void SetHair(CPythonCharacterManager& characters, int id)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetHair(static_cast<uint32_t>(id)); });
}

void SetAcce(CPythonCharacterManager& characters, int id)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetAcce(static_cast<uint32_t>(id)); });
}

void SetWing(CPythonCharacterManager& characters, int id)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetWing(static_cast<uint32_t>(id)); });
}

void ChangeHair(CPythonCharacterManager& characters, int id)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.ChangeHair(static_cast<uint32_t>(id)); });
}

// Takes no mount number and so puts the selected instance on race 20030. A script that wants
// another mount gives it as "horse" in the record of CreateInstance.
void MountHorse(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.MountHorse(kDefaultMountRace); });
}

void DismountHorse(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.DismountHorse(); });
}

void Show(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.Show(); });
}

void Hide(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.Hide(); });
}

void Revive(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.Revive(); });
}

void Die(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) { i.Die(); });
}

// Keeps the script name Refresh callable without doing anything. It is still bound with the
// manager, unlike IgnoreArguments.
void DoNothing(CPythonCharacterManager&) {}

// Accepted with any arguments; the speeds come from the server.
void IgnoreArguments() {}

// (x, y[, z]): with a z that can be read the position is a pixel position; else the instance
// is placed on the ground.
void SetPixelPosition(CPythonCharacterManager& characters, int x, int y, TArgs args)
{
    // The third argument is read by hand because it decides between two calls. A z of 0 is still a
    // z: (x, y, 0) sets the height to 0, while (x, y) leaves the height to SetInstancePosition.
    int z = 0;
    // Read before the selection is looked up, and z is used just when this succeeds, so the 0
    // above never stands in for a missing height.
    const bool hasZ = PyTuple_GetInteger(args.tuple, 2, &z);
    OnSelected(characters, [&](CInstanceBase& i) {
        if (hasZ)
            i.SetPixelPosition(TPixelPosition{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
        else
            i.SetInstancePosition(static_cast<float>(x), static_cast<float>(y));
    });
}

// The number goes through unchanged. The exported DIR constants run clockwise from DIR_NORTH, 0,
// to DIR_NORTHWEST, 7.
void SetDirection(CPythonCharacterManager& characters, int direction)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetDirection(direction); });
}

// Turns the script's angle by half a turn before storing it: 90 becomes 270, and 270 becomes 450,
// which wraps to 90. fmod keeps the sign of its first operand, so an angle below -180 gives a
// negative result: -270 becomes -90.
void SetRotation(CPythonCharacterManager& characters, float degrees)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetRotation(std::fmod(degrees + 180.0f, 360.0f)); });
}

// Turns the actor to the mirrored angle over the given seconds: 90 gives 630, which wraps to 270.
// Starting from 720 instead of 360 keeps the result from going negative for inputs up to 720, so
// 450 also ends at 270. The mapping differs from SetRotation's, so the same number can mean
// another heading.
void BlendRotation(CPythonCharacterManager& characters, float degrees, float seconds)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().BlendRotation(std::fmod(720.0f - degrees, 360.0f), seconds);
    });
}

// Passes the three angles to the actor as they are, with neither the half turn of SetRotation nor
// the mirroring of BlendRotation. It works on the actor directly and does not go through the
// instance's own SetRotation.
void SetRotationAll(CPythonCharacterManager& characters, float x, float y, float z)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        CActorInstance& actor = i.GetGraphicThingInstanceRef();
        actor.SetRotationXY(x, y);
        actor.SetRotation(z);
    });
}

// Takes and drops its two integers, so scripts that call it keep working without any change to the
// instance.
void LookAt(int, int) {}

// (int model, [str bone,] int effect[, int]) and (int model, [str bone,] str file[, int]):
// nothing is attached, and a call with wrong arguments answers None as well.
void AttachEffect(TArgs) {}

// The mode is one of the MOTION_MODE numbers and is narrowed to 16 bits for the actor. It sets the
// mode alone; starting a motion takes a separate call.
void SetMotionMode(CPythonCharacterManager& characters, int mode)
{
    OnSelected(characters,
               [&](CInstanceBase& i) { i.GetGraphicThingInstanceRef().SetMotionMode(static_cast<uint16_t>(mode)); });
}

// The short form of BlendLoopMotion, with the blend time fixed at 0.1.
void SetLoopMotion(CPythonCharacterManager& characters, int motion)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().SetLoopMotion(static_cast<uint32_t>(motion), 0.1f, 1.0f);
    });
}

void BlendLoopMotion(CPythonCharacterManager& characters, int motion, float blend)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().SetLoopMotion(static_cast<uint32_t>(motion), blend, 1.0f);
    });
}

// Adds a motion to be played once behind what the actor already has queued, where SetLoopMotion
// sets one directly. The number is narrowed to 16 bits, so it must stay below 65536. The blend
// time is 0.1 when left out; an explicit 0 is passed on as 0.
void PushOnceMotion(CPythonCharacterManager& characters, int motion, std::optional<float> blend)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().PushOnceMotion(static_cast<uint16_t>(motion), blend.value_or(0.1f), 1.0f);
    });
}

// Usually the last call of a chain: after one or more PushOnceMotion calls it queues the motion
// that the actor settles into, as FaintTest does with the waiting motion.
void PushLoopMotion(CPythonCharacterManager& characters, int motion, std::optional<float> blend)
{
    OnSelected(characters, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().PushLoopMotion(static_cast<uint16_t>(motion), blend.value_or(0.1f), 1.0f);
    });
}

// Works as a switch on the selected instance: the first call makes it fall and marks it as faint,
// the next one clears the mark.
void FaintTest(CPythonCharacterManager& characters)
{
    OnSelected(characters, [](CInstanceBase& i) {
        CActorInstance& actor = i.GetGraphicThingInstanceRef();
        if (actor.IsFaint())
        {
            // Clearing the mark is all that happens here; the motions already queued are left to
            // play on.
            actor.SetFaint(false);
            return;
        }
        // The order of the three calls is the order on screen: motion 6 cuts in, 7 follows once,
        // then waiting loops. 6 and 7 are exported as MOTION_DAMAGE_FLYING and MOTION_STAND_UP.
        // Pushing before the intercept would queue the follow-ups behind the motion that is being
        // cut off.
        actor.InterceptOnceMotion(6, 0.1f);
        actor.PushOnceMotion(7, 0.1f);
        actor.PushLoopMotion(CInstanceBase::MOTION_WAIT, 0.1f);
        actor.SetFaint(true);
    });
}

void TestSetComboType(CPythonCharacterManager& characters, int type)
{
    OnSelected(characters, [&](CInstanceBase& i) { i.SetComboType(static_cast<uint16_t>(type)); });
}

// --- Render modes and effects by VID ------------------------------------------------------------------

void Select(CPythonCharacterManager& characters, int vid)
{
    OnVID(characters, vid, [](CInstanceBase& i) {
        // The table can be absent, so it is tested before use; without it nothing is highlighted.
        const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
        if (mobs && mobs->GetEventType(i.GetVirtualNumber()) == kClickEventShop)
            SetColorMode(i, CActorInstance::RENDER_MODE_ADD, Opaque(0.0f, 0.3f, 0.0f));
    });
}

// Undoes the tints set by the functions around it. It is bound under two script names, Unselect as
// the partner of Select and testRestoreRenderMode.
void RestoreRenderMode(CPythonCharacterManager& characters, int vid)
{
    OnVID(characters, vid, [](CInstanceBase& i) { i.RestoreRenderMode(); });
}

// Takes channels as floats, where 1.0 is the full channel that FromRGB makes of 255. A script that
// passes 0 to 255 here wants SetAddRenderMode with a packed number instead. The values are not
// clamped.
void SetAddRenderModeRGB(CPythonCharacterManager& characters, int vid, float r, float g, float b)
{
    OnVID(characters, vid,
          [&](CInstanceBase& i) { SetColorMode(i, CActorInstance::RENDER_MODE_ADD, Opaque(r, g, b)); });
}

void SetModulateRenderModeRGB(CPythonCharacterManager& characters, int vid, float r, float g, float b)
{
    OnVID(characters, vid,
          [&](CInstanceBase& i) { SetColorMode(i, CActorInstance::RENDER_MODE_MODULATE, Opaque(r, g, b)); });
}

// The packed form: 0x00FF00 has the same effect as (0.0, 1.0, 0.0) through SetAddRenderModeRGB.
// Scripts reach it as testSetAddRenderMode, since the plain name is bound to the float form.
void SetAddRenderMode(CPythonCharacterManager& characters, int vid, int rgb)
{
    OnVID(characters, vid, [&](CInstanceBase& i) { SetColorMode(i, CActorInstance::RENDER_MODE_ADD, FromRGB(rgb)); });
}

void SetModulateRenderMode(CPythonCharacterManager& characters, int vid, int rgb)
{
    OnVID(characters, vid,
          [&](CInstanceBase& i) { SetColorMode(i, CActorInstance::RENDER_MODE_MODULATE, FromRGB(rgb)); });
}

// Goes through the instance and not through SetColorMode, because it carries an alpha and no
// colour.
void SetBlendRenderMode(CPythonCharacterManager& characters, int vid, float alpha)
{
    OnVID(characters, vid, [&](CInstanceBase& i) { i.SetBlendRenderMode(alpha); });
}

// Switches specular on for one part of the actor; the flag is fixed to true, so this function
// cannot switch it off again. The second variant below differs in calling SetSpecularInfoForce.
void SetSpecularRenderMode(CPythonCharacterManager& characters, int vid, int part, float power)
{
    OnVID(characters, vid, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().SetSpecularInfo(static_cast<uint32_t>(part), true, power);
    });
}

void SetSpecularRenderMode2(CPythonCharacterManager& characters, int vid, int part, float power)
{
    OnVID(characters, vid, [&](CInstanceBase& i) {
        i.GetGraphicThingInstanceRef().SetSpecularInfoForce(static_cast<uint32_t>(part), true, power);
    });
}

// The three weapon trace functions act on the main instance, whatever is selected, and do nothing
// while there is none.
void WeaponTraceSetTexture(CPythonCharacterManager& characters, std::string file)
{
    if (CInstanceBase* main = characters.GetMainInstancePtr())
        main->GetGraphicThingInstanceRef().WeaponTraceSetTexture(file.c_str());
}

void WeaponTraceUseAlpha(CPythonCharacterManager& characters)
{
    if (CInstanceBase* main = characters.GetMainInstancePtr())
        main->GetGraphicThingInstanceRef().WeaponTraceUseAlpha();
}

void WeaponTraceUseTexture(CPythonCharacterManager& characters)
{
    if (CInstanceBase* main = characters.GetMainInstancePtr())
        main->GetGraphicThingInstanceRef().WeaponTraceUseTexture();
}

// Sends the instance with this vid towards a point. The script gives no height, so the destination
// carries z = 0.
void MoveToDestPosition(CPythonCharacterManager& characters, int vid, int x, int y)
{
    OnVID(characters, vid, [&](CInstanceBase& i) {
        i.MoveToDestPixelPosition(TPixelPosition{static_cast<float>(x), static_cast<float>(y), 0.0f});
    });
}

// Script names and the functions behind them. Some names differ from their function:
// SetAddRenderMode calls the float form and testSetAddRenderMode the packed one, Refresh does
// nothing, and the two speed setters ignore their arguments. METH_VARARGS matches the binders,
// which read an argument tuple. New rows go before the null row, where Python stops reading. The
// table is static because the module's functions keep pointing into it.
PyMethodDef s_methods[] = {
    {"CreateInstance", BindOrNone<CreateInstance, Characters>, METH_VARARGS, nullptr},
    {"DeleteInstance", BindOrNone<DeleteInstance, Characters>, METH_VARARGS, nullptr},
    {"DeleteInstanceByFade", BindOrNone<DeleteInstanceByFade, Characters>, METH_VARARGS, nullptr},
    {"SelectInstance", BindOrNone<SelectInstance, Characters>, METH_VARARGS, nullptr},
    {"HasInstance", BindOrNone<HasInstance, Characters>, METH_VARARGS, nullptr},
    {"Destroy", BindOrNone<Destroy, Characters>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<Update, Characters>, METH_VARARGS, nullptr},
    {"Deform", BindOrNone<Deform, Characters>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<Render, Characters>, METH_VARARGS, nullptr},
    {"RenderCollision", BindOrNone<RenderCollision, Characters>, METH_VARARGS, nullptr},
    {"Pick", BindOrNone<Pick, Characters>, METH_VARARGS, nullptr},
    {"PickAll", BindOrNone<PickAll, Characters>, METH_VARARGS, nullptr},
    {"SetMainInstance", BindOrNone<SetMainInstance, Characters>, METH_VARARGS, nullptr},
    {"testSetRideMan", BindOrRaise<TestSetRideMan, Characters>, METH_VARARGS, nullptr},

    {"IsEnemy", BindOrNone<IsEnemy, Characters>, METH_VARARGS, nullptr},
    {"IsNPC", BindOrNone<IsNPC, Characters>, METH_VARARGS, nullptr},
    {"IsPartyMember", BindOrNone<IsPartyMember, Characters>, METH_VARARGS, nullptr},
    {"IsGameMaster", BindOrNone<IsGameMaster, Characters>, METH_VARARGS, nullptr},
    {"IsBattlePassPremium", BindOrNone<IsBattlePassPremium, Characters>, METH_VARARGS, nullptr},
    {"GetPixelPosition", BindOrNone<GetPixelPosition, Characters>, METH_VARARGS, nullptr},
    {"GetProjectPosition", BindOrNone<GetProjectPosition, Characters>, METH_VARARGS, nullptr},
    {"GetVirtualNumber", BindOrNone<GetVirtualNumber, Characters>, METH_VARARGS, nullptr},
    {"GetInstanceType", BindOrNone<GetInstanceType, Characters>, METH_VARARGS, nullptr},
    {"GetGuildID", BindOrNone<GetGuildID, Characters>, METH_VARARGS, nullptr},
    {"GetNameByVID", BindOrNone<GetNameByVID, Characters>, METH_VARARGS, nullptr},
    {"GetRace", BindOrNone<GetRace, Characters>, METH_VARARGS, nullptr},
    {"GetName", BindOrNone<GetName, Characters>, METH_VARARGS, nullptr},
    {"GetRotation", BindOrNone<GetRotation, Characters>, METH_VARARGS, nullptr},
    {"GetBoundBoxOnlyXY", BindOrNone<GetBoundBoxOnlyXY, Characters>, METH_VARARGS, nullptr},
    {"testGetPKData", BindOrNone<TestGetPKData, Characters>, METH_VARARGS, nullptr},
    {"RaceToJob", BindOrNone<RaceToJob>, METH_VARARGS, nullptr},
    {"RaceToSex", BindOrNone<RaceToSex>, METH_VARARGS, nullptr},

    {"SetRace", BindOrNone<SetRace, Characters>, METH_VARARGS, nullptr},
    {"SetVirtualID", BindOrNone<SetVirtualID, Characters>, METH_VARARGS, nullptr},
    {"SetNameString", BindOrNone<SetNameString, Characters>, METH_VARARGS, nullptr},
    {"SetInstanceType", BindOrNone<SetInstanceType, Characters>, METH_VARARGS, nullptr},
    {"SetArmor", BindOrNone<SetArmor, Characters>, METH_VARARGS, nullptr},
    {"ChangeShape", BindOrNone<ChangeShape, Characters>, METH_VARARGS, nullptr},
    {"SetWeapon", BindOrNone<SetWeapon, Characters>, METH_VARARGS, nullptr},
    {"SetHair", BindOrNone<SetHair, Characters>, METH_VARARGS, nullptr},
    {"SetAcce", BindOrNone<SetAcce, Characters>, METH_VARARGS, nullptr},
    {"SetWing", BindOrNone<SetWing, Characters>, METH_VARARGS, nullptr},
    {"ChangeHair", BindOrNone<ChangeHair, Characters>, METH_VARARGS, nullptr},
    {"MountHorse", BindOrNone<MountHorse, Characters>, METH_VARARGS, nullptr},
    {"DismountHorse", BindOrNone<DismountHorse, Characters>, METH_VARARGS, nullptr},
    {"Show", BindOrNone<Show, Characters>, METH_VARARGS, nullptr},
    {"Hide", BindOrNone<Hide, Characters>, METH_VARARGS, nullptr},
    {"Revive", BindOrNone<Revive, Characters>, METH_VARARGS, nullptr},
    {"Die", BindOrNone<Die, Characters>, METH_VARARGS, nullptr},
    {"Refresh", BindOrNone<DoNothing, Characters>, METH_VARARGS, nullptr},
    {"SetPixelPosition", BindOrNone<SetPixelPosition, Characters>, METH_VARARGS, nullptr},
    {"SetDirection", BindOrNone<SetDirection, Characters>, METH_VARARGS, nullptr},
    {"SetRotation", BindOrNone<SetRotation, Characters>, METH_VARARGS, nullptr},
    {"BlendRotation", BindOrNone<BlendRotation, Characters>, METH_VARARGS, nullptr},
    {"SetRotationAll", BindOrNone<SetRotationAll, Characters>, METH_VARARGS, nullptr},
    {"LookAt", BindOrNone<LookAt>, METH_VARARGS, nullptr},
    {"AttachEffectByID", BindOrNone<AttachEffect>, METH_VARARGS, nullptr},
    {"AttachEffectByName", BindOrNone<AttachEffect>, METH_VARARGS, nullptr},
    {"SetMotionMode", BindOrNone<SetMotionMode, Characters>, METH_VARARGS, nullptr},
    {"SetLoopMotion", BindOrNone<SetLoopMotion, Characters>, METH_VARARGS, nullptr},
    {"BlendLoopMotion", BindOrNone<BlendLoopMotion, Characters>, METH_VARARGS, nullptr},
    {"PushOnceMotion", BindOrNone<PushOnceMotion, Characters>, METH_VARARGS, nullptr},
    {"PushLoopMotion", BindOrNone<PushLoopMotion, Characters>, METH_VARARGS, nullptr},
    {"FaintTest", BindOrNone<FaintTest, Characters>, METH_VARARGS, nullptr},
    {"testSetComboType", BindOrNone<TestSetComboType, Characters>, METH_VARARGS, nullptr},
    {"SetMoveSpeed", BindOrNone<IgnoreArguments>, METH_VARARGS, nullptr},
    {"SetAttackSpeed", BindOrNone<IgnoreArguments>, METH_VARARGS, nullptr},

    {"Select", BindOrNone<Select, Characters>, METH_VARARGS, nullptr},
    {"Unselect", BindOrNone<RestoreRenderMode, Characters>, METH_VARARGS, nullptr},
    {"testRestoreRenderMode", BindOrNone<RestoreRenderMode, Characters>, METH_VARARGS, nullptr},
    {"SetAddRenderMode", BindOrNone<SetAddRenderModeRGB, Characters>, METH_VARARGS, nullptr},
    {"testSetAddRenderModeRGB", BindOrNone<SetAddRenderModeRGB, Characters>, METH_VARARGS, nullptr},
    {"testSetModulateRenderModeRGB", BindOrNone<SetModulateRenderModeRGB, Characters>, METH_VARARGS, nullptr},
    {"testSetAddRenderMode", BindOrNone<SetAddRenderMode, Characters>, METH_VARARGS, nullptr},
    {"testSetModulateRenderMode", BindOrNone<SetModulateRenderMode, Characters>, METH_VARARGS, nullptr},
    {"SetBlendRenderMode", BindOrNone<SetBlendRenderMode, Characters>, METH_VARARGS, nullptr},
    {"testSetSpecularRenderMode", BindOrNone<SetSpecularRenderMode, Characters>, METH_VARARGS, nullptr},
    {"testSetSpecularRenderMode2", BindOrNone<SetSpecularRenderMode2, Characters>, METH_VARARGS, nullptr},
    {"WeaponTraceSetTexture", BindOrRaise<WeaponTraceSetTexture, Characters>, METH_VARARGS, nullptr},
    {"WeaponTraceUseAlpha", BindOrNone<WeaponTraceUseAlpha, Characters>, METH_VARARGS, nullptr},
    {"WeaponTraceUseTexture", BindOrNone<WeaponTraceUseTexture, Characters>, METH_VARARGS, nullptr},
    {"MoveToDestPosition", BindOrRaise<MoveToDestPosition, Characters>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

using scriptbind::SConstant;

// Numbers that scripts read as chr.NAME. Entries taken from CInstanceBase follow the engine's
// enumeration by themselves, while the plain literals have to be changed by hand if the engine's
// numbers move. The groups are separate number ranges: 1 is MOTION_WAIT's neighbour in one group,
// an NPC in another and a weapon part in a third. The AFFECT prefix covers both the affect flags
// and, further down, server affect types such as 619, so the two must not be mixed.
constexpr SConstant kConstants[] = {
    {"PLAYER_NAME_MAX_LEN", 12},
    // Motions.
    {"MOTION_NONE", 0},
    {"MOTION_WAIT", CInstanceBase::MOTION_WAIT},
    {"MOTION_WALK", CInstanceBase::MOTION_WALK},
    {"MOTION_RUN", CInstanceBase::MOTION_RUN},
    {"MOTION_CHANGE_WEAPON", 4},
    {"MOTION_DAMAGE", 5},
    {"MOTION_DAMAGE_FLYING", 6},
    {"MOTION_STAND_UP", 7},
    {"MOTION_DAMAGE_BACK", 8},
    {"MOTION_DAMAGE_FLYING_BACK", 9},
    {"MOTION_STAND_UP_BACK", 10},
    {"MOTION_DEAD", 11},
    {"MOTION_DEAD_BACK", 12},
    {"MOTION_NORMAL_ATTACK", 13},
    {"MOTION_COMBO_ATTACK_1", 14},
    {"MOTION_COMBO_ATTACK_2", 15},
    {"MOTION_COMBO_ATTACK_3", 16},
    {"MOTION_COMBO_ATTACK_4", 17},
    {"MOTION_COMBO_ATTACK_5", 18},
    {"MOTION_COMBO_ATTACK_6", 19},
    {"MOTION_COMBO_ATTACK_7", 20},
    {"MOTION_COMBO_ATTACK_8", 21},
    {"MOTION_INTRO_WAIT", CInstanceBase::MOTION_INTRO_WAIT},
    {"MOTION_INTRO_SELECTED", CInstanceBase::MOTION_INTRO_SELECTED},
    {"MOTION_INTRO_NOT_SELECTED", CInstanceBase::MOTION_INTRO_NOT_SELECTED},
    {"MOTION_SPAWN", CInstanceBase::MOTION_SPAWN},
    {"MOTION_FISHING_THROW", CInstanceBase::MOTION_FISHING_THROW},
    {"MOTION_FISHING_WAIT", CInstanceBase::MOTION_FISHING_WAIT},
    {"MOTION_FISHING_STOP", CInstanceBase::MOTION_FISHING_STOP},
    {"MOTION_FISHING_REACT", CInstanceBase::MOTION_FISHING_REACT},
    {"MOTION_FISHING_CATCH", CInstanceBase::MOTION_FISHING_CATCH},
    {"MOTION_FISHING_FAIL", CInstanceBase::MOTION_FISHING_FAIL},
    {"MOTION_STOP", 32},
    {"MOTION_SKILL", CInstanceBase::MOTION_SKILL},
    {"MOTION_CLAP", 306},
    {"MOTION_CHEERS_1", 307},
    {"MOTION_CHEERS_2", 308},
    {"MOTION_KISS_WITH_WARRIOR", 309},
    {"MOTION_KISS_WITH_ASSASSIN", 310},
    {"MOTION_KISS_WITH_SURA", 311},
    {"MOTION_KISS_WITH_SHAMAN", 312},
    {"MOTION_FRENCH_KISS_WITH_WARRIOR", 313},
    {"MOTION_FRENCH_KISS_WITH_ASSASSIN", 314},
    {"MOTION_FRENCH_KISS_WITH_SURA", 315},
    {"MOTION_FRENCH_KISS_WITH_SHAMAN", 316},
    {"MOTION_SLAP_HIT_WITH_WARRIOR", 317},
    {"MOTION_SLAP_HIT_WITH_ASSASSIN", 318},
    {"MOTION_SLAP_HIT_WITH_SURA", 319},
    {"MOTION_SLAP_HIT_WITH_SHAMAN", 320},
    {"MOTION_SLAP_HURT_WITH_WARRIOR", 321},
    {"MOTION_SLAP_HURT_WITH_ASSASSIN", 322},
    {"MOTION_SLAP_HURT_WITH_SURA", 323},
    {"MOTION_SLAP_HURT_WITH_SHAMAN", 324},
    {"MOTION_DIG", CInstanceBase::MOTION_DIG},
    {"MOTION_DANCE_1", 326},
    {"MOTION_DANCE_2", 327},
    {"MOTION_DANCE_3", 328},
    {"MOTION_DANCE_4", 329},
    {"MOTION_DANCE_5", 330},
    {"MOTION_DANCE_6", 331},
    {"MOTION_CONGRATULATION", 343},
    {"MOTION_FORGIVE", 344},
    {"MOTION_ANGRY", 345},
    {"MOTION_ATTRACTIVE", 346},
    {"MOTION_SAD", 347},
    {"MOTION_SHY", 348},
    {"MOTION_CHEERUP", 349},
    {"MOTION_BANTER", 350},
    {"MOTION_JOY", 351},
    // Motion modes.
    {"MOTION_MODE_RESERVED", 0},
    {"MOTION_MODE_GENERAL", CInstanceBase::MOTION_MODE_GENERAL},
    {"MOTION_MODE_ONEHAND_SWORD", CInstanceBase::MOTION_MODE_ONEHAND_SWORD},
    {"MOTION_MODE_TWOHAND_SWORD", CInstanceBase::MOTION_MODE_TWOHAND_SWORD},
    {"MOTION_MODE_DUALHAND_SWORD", CInstanceBase::MOTION_MODE_DUALHAND_SWORD},
    {"MOTION_MODE_BOW", CInstanceBase::MOTION_MODE_BOW},
    {"MOTION_MODE_FAN", CInstanceBase::MOTION_MODE_FAN},
    {"MOTION_MODE_BELL", CInstanceBase::MOTION_MODE_BELL},
    {"MOTION_MODE_FISHING", CInstanceBase::MOTION_MODE_FISHING},
    {"MOTION_MODE_HORSE", CInstanceBase::MOTION_MODE_HORSE},
    {"MOTION_MODE_HORSE_ONEHAND_SWORD", CInstanceBase::MOTION_MODE_HORSE_ONEHAND_SWORD},
    {"MOTION_MODE_HORSE_TWOHAND_SWORD", CInstanceBase::MOTION_MODE_HORSE_TWOHAND_SWORD},
    {"MOTION_MODE_HORSE_DUALHAND_SWORD", CInstanceBase::MOTION_MODE_HORSE_DUALHAND_SWORD},
    {"MOTION_MODE_HORSE_BOW", CInstanceBase::MOTION_MODE_HORSE_BOW},
    {"MOTION_MODE_HORSE_FAN", CInstanceBase::MOTION_MODE_HORSE_FAN},
    {"MOTION_MODE_HORSE_BELL", CInstanceBase::MOTION_MODE_HORSE_BELL},
    {"MOTION_MODE_WEDDING_DRESS", CInstanceBase::MOTION_MODE_WEDDING_DRESS},
    // Directions.
    {"DIR_NORTH", 0},
    {"DIR_NORTHEAST", 1},
    {"DIR_EAST", 2},
    {"DIR_SOUTHEAST", 3},
    {"DIR_SOUTH", 4},
    {"DIR_SOUTHWEST", 5},
    {"DIR_WEST", 6},
    {"DIR_NORTHWEST", 7},
    // Instance types.
    {"INSTANCE_TYPE_ENEMY", 0},
    {"INSTANCE_TYPE_NPC", 1},
    {"INSTANCE_TYPE_STONE", 2},
    {"INSTANCE_TYPE_BUILDING", 5},
    {"INSTANCE_TYPE_PLAYER", 6},
    {"INSTANCE_TYPE_OBJECT", 10},
    // Parts.
    {"PART_WEAPON", 1},
    {"PART_HEAD", 2},
    {"PART_WEAPON_LEFT", 3},
    {"PART_ACCE", 5},
    {"PART_WING", 6},
    // Affect flags.
    {"AFFECT_QUOR", CInstanceBase::AFFECT_QUOR},
    {"AFFECT_INVISIBILITY", CInstanceBase::AFFECT_INVISIBILITY},
    {"AFFECT_SPAWN", 2},
    {"AFFECT_POISON", CInstanceBase::AFFECT_POISON},
    {"AFFECT_SLOW", CInstanceBase::AFFECT_SLOW},
    {"AFFECT_STUN", CInstanceBase::AFFECT_STUN},
    {"AFFECT_DUNGEON_READY", CInstanceBase::AFFECT_DUNGEON_READY},
    {"AFFECT_SHOW_ALWAYS", CInstanceBase::AFFECT_SHOW_ALWAYS},
    {"AFFECT_BUILDING_CONSTRUCTION_SMALL", 8},
    {"AFFECT_BUILDING_CONSTRUCTION_LARGE", 9},
    {"AFFECT_BUILDING_UPGRADE", 10},
    {"AFFECT_MOV_SPEED_POTION", 11},
    {"AFFECT_ATT_SPEED_POTION", 12},
    {"AFFECT_FISH_MIND", 13},
    {"AFFECT_JEONGWI", 14},
    {"AFFECT_GEOMGYEONG", CInstanceBase::AFFECT_GEOMGYEONG},
    {"AFFECT_CHEONGEUN", CInstanceBase::AFFECT_CHEONGEUN},
    {"AFFECT_GYEONGGONG", CInstanceBase::AFFECT_GYEONGGONG},
    {"AFFECT_EUNHYEONG", CInstanceBase::AFFECT_EUNHYEONG},
    {"AFFECT_GWIGEOM", CInstanceBase::AFFECT_GWIGEOM},
    {"AFFECT_GONGPO", CInstanceBase::AFFECT_GONGPO},
    {"AFFECT_JUMAGAP", CInstanceBase::AFFECT_JUMAGAP},
    {"AFFECT_HOSIN", CInstanceBase::AFFECT_HOSIN},
    {"AFFECT_BOHO", CInstanceBase::AFFECT_BOHO},
    {"AFFECT_KWAESOK", CInstanceBase::AFFECT_KWAESOK},
    {"AFFECT_HEUKSIN", CInstanceBase::AFFECT_HEUKSIN},
    {"AFFECT_MUYEONG", CInstanceBase::AFFECT_MUYEONG},
    {"AFFECT_REVIVE_INVISIBILITY", CInstanceBase::AFFECT_REVIVE_INVISIBILITY},
    {"AFFECT_FIRE", CInstanceBase::AFFECT_FIRE},
    {"AFFECT_GICHEON", CInstanceBase::AFFECT_GICHEON},
    {"AFFECT_JEUNGRYEOK", CInstanceBase::AFFECT_JEUNGRYEOK},
    {"AFFECT_PABEOP", CInstanceBase::AFFECT_PABEOP},
    {"AFFECT_FALLEN_CHEONGEUN", CInstanceBase::AFFECT_FALLEN_CHEONGEUN},
    {"AFFECT_WAR_FLAG1", CInstanceBase::AFFECT_WAR_FLAG1},
    {"AFFECT_WAR_FLAG2", CInstanceBase::AFFECT_WAR_FLAG2},
    {"AFFECT_WAR_FLAG3", CInstanceBase::AFFECT_WAR_FLAG3},
    {"AFFECT_CHINA_FIREWORK", 38},
    {"AFFECT_PREMIUM_SILVER", 39},
    {"AFFECT_PREMIUM_GOLD", 40},
    {"AFFECT_RAMADAN_RING", 41},
    {"AFFECT_BATTLEPASS", CInstanceBase::AFFECT_BATTLEPASS},
    {"AFFECT_AUTO_HUNT_FLAG", CInstanceBase::AFFECT_AUTO_HUNT_FLAG},
    // Server affect types.
    {"NEW_AFFECT_POLYMORPH", 220},
    {"NEW_AFFECT_EXP_BONUS", 500},
    {"NEW_AFFECT_ITEM_BONUS", 501},
    {"NEW_AFFECT_SAFEBOX", 502},
    {"NEW_AFFECT_AUTOLOOT", 503},
    {"NEW_AFFECT_FISH_MIND", 504},
    {"NEW_AFFECT_MARRIAGE_FAST", 505},
    {"NEW_AFFECT_GOLD_BONUS", 506},
    {"NEW_AFFECT_MALL", 510},
    {"NEW_AFFECT_NO_DEATH_PENALTY", 511},
    {"NEW_AFFECT_SKILL_BOOK_BONUS", 512},
    {"NEW_AFFECT_SKILL_BOOK_NO_DELAY", 513},
    {"NEW_AFFECT_EXP_BONUS_EURO_FREE", 516},
    {"NEW_AFFECT_EXP_BONUS_EURO_FREE_UNDER_15", 517},
    {"NEW_AFFECT_AUTO_HP_RECOVERY", 534},
    {"NEW_AFFECT_AUTO_SP_RECOVERY", 535},
    {"NEW_AFFECT_DRAGON_SOUL_QUALIFIED", 540},
    {"NEW_AFFECT_DRAGON_SOUL_DECK1", 541},
    {"NEW_AFFECT_DRAGON_SOUL_DECK2", 542},
    {"NEW_AFFECT_TITLE_SYSTEM", 543},
    {"NEW_AFFECT_SEARCH_SHOP_PREMIUM", 550},
    {"AFFECT_CALL_ARCHER", 619},
    {"AFFECT_UNLIMITED_SKILL", 620},
    {"AFFECT_INCREASE_REFINE_PCT", 668},
    {"AFFECT_REFINE_FREE_MATERIAL", 669},
    {"NEW_AFFECT_PVM_SHIELD", 705},
    {"NEW_AFFECT_AUTO_VAREK_FARM", 706},
    {"NEW_AFFECT_PICKUP_ENABLE", 707},
    {"NEW_AFFECT_PICKUP_DEACTIVE", 708},
    {"NEW_AFFECT_BRAVE_CAPE", 722},
    {"NEW_AFFECT_AUTO_HUNT", 726},
    // The loot filter voucher: while it lasts the premium loot filter may be saved. Only the loot
    // filter reads this affect type, and the server's number for it is not given: 727 is ours.
    {"NEW_AFFECT_LOOTING_SYSTEM", 727},
    {"NEW_AFFECT_BATTLEPASS", 999},
    // Consumable affect types, 2000 onwards.
    {"AFFECT_KIRMIZI_SEBNEM", 2000},
    {"AFFECT_TURUNCU_SEBNEM", 2001},
    {"AFFECT_SARI_SEBNEM", 2002},
    {"AFFECT_YESIL_SEBNEM", 2003},
    {"AFFECT_MAVI_SEBNEM", 2004},
    {"AFFECT_BEYAZ_SEBNEM", 2005},
    {"AFFECT_SEFTALI_SUYU", 2006},
    {"AFFECT_CANCICEGI_SUYU", 2007},
    {"AFFECT_SIM_SUYU", 2008},
    {"AFFECT_DOK_SUYU", 2009},
    {"AFFECT_ZIN_SUYU", 2010},
    {"AFFECT_SAMBO_SUYU", 2011},
    {"AFFECT_HWAL_SUYU", 2012},
    {"AFFECT_TATLI", 2013},
    {"AFFECT_PUNC", 2014},
    {"AFFECT_BILGELIK_IKSIRI", 2015},
    {"AFFECT_YESIL_IKSIR", 2016},
    {"AFFECT_MOR_IKSIR", 2017},
    {"AFFECT_RUZGARIN_AYAKKABILARI", 2018},
    {"AFFECT_IZGARA_HAVUZ_BALIGI", 2019},
    {"AFFECT_IZGARA_CIN_LEVREGI", 2020},
    {"AFFECT_IZGARA_KAYA_BALIGI", 2021},
    {"AFFECT_IZGARA_GOLET_SALYANGOZU", 2022},
    {"AFFECT_VAREK_SEBNEMI", 2023},
    {"AFFECT_PATRON_SEBNEMI", 2024},
    {"AFFECT_CANAVAR_SEBNEMI", 2025},
    {"AFFECT_MINI_FARM_SEBNEMI", 2026},
    {"AFFECT_FARM_SEBNEMI", 2027},
    {"AFFECT_MEGA_FARM_SEBNEMI", 2028},
    {"AFFECT_EFSANEVI_FARM_SEBNEMI", 2029},
    {"AFFECT_SOGUTMA_IKSIRI", 2030},
};

// The -1 tells Python that the module keeps its state in globals and cannot be set up separately
// per sub-interpreter, which fits functions that all work on one manager. The definition must be
// static and writable, because Python fills in parts of it and refers to it for as long as the
// module lives.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "chr", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// The one function here that other files can link to; the rest sits in the unnamed namespace and
// is reached through the method table. Creating the module does not touch the character manager,
// which the bound functions ask for when they are called.
PyObject* initchr()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}

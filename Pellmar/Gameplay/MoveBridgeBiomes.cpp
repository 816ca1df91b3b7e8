#include "Gameplay/MoveBridge.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"

#include <bit>

namespace
{
// Wrap-arounds after a roll at which the spawner, then the player and the music, hear of it: the
// spawner first, so the new biome's spawn rules hold before the player reaches its segments.
constexpr int32 SpawnNoticeLoopIndex = 3;
constexpr int32 BiomeNoticeLoopIndex = 5;

constexpr FVector Unmirrored(1.0, 1.0, 1.0);
// The transition segment turned round, for the other direction between its two biomes.
constexpr FVector Mirrored(1.0, -1.0, 1.0);

constexpr int32 NumTransitionRows = 5;
constexpr int32 NumRolledBiomes = 4;

// Rows: the biome before the roll, Normal to None; columns: the rolled biome, Normal to City_OneWay.
// The one-way city is entered only from the city and always left to it; a bridge set to no biome
// takes the roll as it is, with no border segment.
constexpr FBridgeTransition TransitionTable[NumTransitionRows][NumRolledBiomes] = {
	{
		{EBridgeType::Normal, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::Plank, EBridgeTransitionMesh::PlankNormal, Unmirrored},
		{EBridgeType::City, EBridgeTransitionMesh::NormalCity, Unmirrored},
		{EBridgeType::City, EBridgeTransitionMesh::NormalCity, Unmirrored},
	},
	{
		{EBridgeType::Normal, EBridgeTransitionMesh::PlankNormal, Mirrored},
		{EBridgeType::Plank, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::City, EBridgeTransitionMesh::CityPlank, Mirrored},
		{EBridgeType::Normal, EBridgeTransitionMesh::PlankNormal, Mirrored},
	},
	{
		{EBridgeType::Normal, EBridgeTransitionMesh::NormalCity, Mirrored},
		{EBridgeType::Plank, EBridgeTransitionMesh::CityPlank, Unmirrored},
		{EBridgeType::City, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::City_OneWay, EBridgeTransitionMesh::CityCityOneWay, Unmirrored},
	},
	{
		{EBridgeType::City, EBridgeTransitionMesh::CityCityOneWay, Mirrored},
		{EBridgeType::City, EBridgeTransitionMesh::CityCityOneWay, Mirrored},
		{EBridgeType::City, EBridgeTransitionMesh::CityCityOneWay, Mirrored},
		{EBridgeType::City_OneWay, EBridgeTransitionMesh::None, Unmirrored},
	},
	{
		{EBridgeType::Normal, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::Plank, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::City, EBridgeTransitionMesh::None, Unmirrored},
		{EBridgeType::City_OneWay, EBridgeTransitionMesh::None, Unmirrored},
	},
};

UStaticMeshComponent* StaticMeshOfHead(const TArray<TObjectPtr<AActor>>& Actors)
{
	AActor* Head = Actors.IsEmpty() ? nullptr : Actors[0].Get();
	return Head ? Cast<UStaticMeshComponent>(Head->GetComponentByClass(UStaticMeshComponent::StaticClass())) : nullptr;
}

// A list too short for the pick leaves the segment as it is.
void SetMeshFromList(UStaticMeshComponent& Mesh, const TArray<TObjectPtr<UStaticMesh>>& Meshes, int32 Index)
{
	if (Meshes.IsValidIndex(Index))
	{
		Mesh.SetStaticMesh(Meshes[Index]);
	}
}
}

namespace BridgeBiomeRules
{
EBridgeType RollBiome(int32 Draw)
{
	// One step of a linear congruential generator spreads the draw, whose high bits then become
	// the mantissa of a float in [1, 2).
	const uint32 Scrambled = static_cast<uint32>(Draw) * 196314165u + 907633515u;
	const float InOneToTwo = std::bit_cast<float>(0x3F800000u | (Scrambled >> 9));
	return static_cast<EBridgeType>(FMath::TruncToInt32((InOneToTwo - 1.0f) * 4.0f));
}

FBridgeTransition TransitionFor(EBridgeType Before, EBridgeType Rolled)
{
	const int32 Row = static_cast<int32>(Before);
	const int32 Column = static_cast<int32>(Rolled);
	if (Row >= NumTransitionRows || Column >= NumRolledBiomes)
	{
		return {Before, EBridgeTransitionMesh::None, Unmirrored};
	}
	return TransitionTable[Row][Column];
}

int32 UniformMeshIndex(int32 Draw, int32 Count)
{
	const float Pick = static_cast<float>(Draw) * static_cast<float>(Count) * (1.0f / 32767.0f);
	return FMath::Min(FMath::TruncToInt32(Pick), Count - 1);
}

int32 CityMeshIndex(int32 Draw)
{
	const float Percent = static_cast<float>(Draw) * (100.0f / 32767.0f);
	return Percent < 50.0f ? 0 : (Percent < 80.0f ? 1 : 2);
}

int32 MaxLoopsFromDraw(int32 Draw)
{
	return FMath::Min(FMath::TruncToInt32(static_cast<float>(Draw) * (3.0f / 32767.0f)), 2) + 1;
}
}

void AMoveBridge::AdvanceBiomes()
{
	++LoopIndex;
	if (bChangeBiome)
	{
		if (LoopIndex == BiomeNoticeLoopIndex)
		{
			OnBiomeChange.BroadcastDynamicMulticast(BridgeType);
			bChangeBiome = false;
		}
		else if (LoopIndex == SpawnNoticeLoopIndex)
		{
			OnBiomeChangeSpawn.BroadcastDynamicMulticast(BridgeType);
		}
	}

	// The new head reached the near end in this step and is sent to the far end next.
	UStaticMeshComponent* HeadMesh = StaticMeshOfHead(StaticMeshes);
	if (HeadMesh)
	{
		ChooseSegmentMesh(*HeadMesh);
	}

	if (LoopIndex < StaticMeshes.Num())
	{
		return;
	}
	LoopIndex = 0;
	++LoopCount;
	if (LoopCount < MaxLoops)
	{
		return;
	}
	RollNewBiome(HeadMesh);
}

void AMoveBridge::ChooseSegmentMesh(UStaticMeshComponent& Mesh) const
{
	const int32 PercentDraw = FMath::Rand();
	switch (BridgeType)
	{
	case EBridgeType::Normal:
	case EBridgeType::Plank:
	{
		const TArray<TObjectPtr<UStaticMesh>>& Meshes = BridgeType == EBridgeType::Normal ? MeshNormalRef : MeshPlankRef;
		if (!Meshes.IsEmpty())
		{
			SetMeshFromList(Mesh, Meshes, BridgeBiomeRules::UniformMeshIndex(FMath::Rand(), Meshes.Num()));
		}
		break;
	}
	case EBridgeType::City:
		SetMeshFromList(Mesh, MeshCityRef, BridgeBiomeRules::CityMeshIndex(PercentDraw));
		break;
	case EBridgeType::City_OneWay:
		SetMeshFromList(Mesh, MeshCityOneWayRef, BridgeBiomeRules::CityMeshIndex(PercentDraw));
		break;
	default:
		Mesh.SetStaticMesh(nullptr);
		break;
	}
}

void AMoveBridge::RollNewBiome(UStaticMeshComponent* HeadMesh)
{
	LoopCount = 0;
	NewBridgeType = BridgeBiomeRules::RollBiome(FMath::Rand());
	if (NewBridgeType == BridgeType)
	{
		return;
	}

	const FBridgeTransition Transition = BridgeBiomeRules::TransitionFor(BridgeType, NewBridgeType);
	NewBridgeType = Transition.Biome;
	// The border segment carries the change; a segment that cannot show it leaves the biome as is.
	if (HeadMesh)
	{
		HeadMesh->SetStaticMesh(GetTransitionMesh(Transition.Mesh));
		HeadMesh->SetWorldScale3D(Transition.Scale);
		BridgeType = NewBridgeType;
		bChangeBiome = true;
	}
	MaxLoops = BridgeBiomeRules::MaxLoopsFromDraw(FMath::Rand());
}

UStaticMesh* AMoveBridge::GetTransitionMesh(EBridgeTransitionMesh Which) const
{
	switch (Which)
	{
	case EBridgeTransitionMesh::PlankNormal:
		return MeshPlankNormalStartRef;
	case EBridgeTransitionMesh::NormalCity:
		return MeshNormalCityStartRef;
	case EBridgeTransitionMesh::CityCityOneWay:
		return MeshCityCityOneWayStartRef;
	case EBridgeTransitionMesh::CityPlank:
		return MeshCityPlankStartRef;
	default:
		return nullptr;
	}
}

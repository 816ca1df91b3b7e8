#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace HeaderTool
{
	using FFlags = std::uint64_t;

	// The tool's own bit numbers; only the emitted names reach the C++ side. Each table below lists
	// the names in the order they are written out.
	namespace ClassFlag
	{
		inline constexpr FFlags Abstract = 1ull << 0;
		inline constexpr FFlags Config = 1ull << 1;
		inline constexpr FFlags Transient = 1ull << 2;
		inline constexpr FFlags NotPlaceable = 1ull << 3;
		inline constexpr FFlags EditInlineNew = 1ull << 4;
		inline constexpr FFlags Interface = 1ull << 5;
		inline constexpr FFlags MinimalAPI = 1ull << 6;
		inline constexpr FFlags DefaultToInstanced = 1ull << 7;
	}

	namespace PropertyFlag
	{
		inline constexpr FFlags Edit = 1ull << 0;
		inline constexpr FFlags BlueprintVisible = 1ull << 1;
		inline constexpr FFlags ExportObject = 1ull << 2;
		inline constexpr FFlags BlueprintReadOnly = 1ull << 3;
		inline constexpr FFlags DisableEditOnTemplate = 1ull << 4;
		inline constexpr FFlags Transient = 1ull << 5;
		inline constexpr FFlags Config = 1ull << 6;
		inline constexpr FFlags DisableEditOnInstance = 1ull << 7;
		inline constexpr FFlags EditConst = 1ull << 8;
		inline constexpr FFlags InstancedReference = 1ull << 9;
		inline constexpr FFlags BlueprintCallable = 1ull << 10;
		inline constexpr FFlags BlueprintAssignable = 1ull << 11;
		inline constexpr FFlags ExposeOnSpawn = 1ull << 12;
	}

	namespace FunctionFlag
	{
		inline constexpr FFlags Final = 1ull << 0;
		inline constexpr FFlags Native = 1ull << 1;
		inline constexpr FFlags Event = 1ull << 2;
		inline constexpr FFlags Public = 1ull << 3;
		inline constexpr FFlags Private = 1ull << 4;
		inline constexpr FFlags Protected = 1ull << 5;
		inline constexpr FFlags BlueprintCallable = 1ull << 6;
		inline constexpr FFlags BlueprintEvent = 1ull << 7;
		inline constexpr FFlags BlueprintPure = 1ull << 8;
	}

	struct FFlagName
	{
		FFlags Flag;
		std::string_view Name;
	};

	inline constexpr FFlagName ClassFlagNames[] = {
		{ClassFlag::Abstract, "CLASS_Abstract"},
		{ClassFlag::Config, "CLASS_Config"},
		{ClassFlag::Transient, "CLASS_Transient"},
		{ClassFlag::NotPlaceable, "CLASS_NotPlaceable"},
		{ClassFlag::EditInlineNew, "CLASS_EditInlineNew"},
		{ClassFlag::Interface, "CLASS_Interface"},
		{ClassFlag::MinimalAPI, "CLASS_MinimalAPI"},
		{ClassFlag::DefaultToInstanced, "CLASS_DefaultToInstanced"},
	};

	inline constexpr FFlagName PropertyFlagNames[] = {
		{PropertyFlag::Edit, "CPF_Edit"},
		{PropertyFlag::BlueprintVisible, "CPF_BlueprintVisible"},
		{PropertyFlag::ExportObject, "CPF_ExportObject"},
		{PropertyFlag::BlueprintReadOnly, "CPF_BlueprintReadOnly"},
		{PropertyFlag::DisableEditOnTemplate, "CPF_DisableEditOnTemplate"},
		{PropertyFlag::Transient, "CPF_Transient"},
		{PropertyFlag::Config, "CPF_Config"},
		{PropertyFlag::DisableEditOnInstance, "CPF_DisableEditOnInstance"},
		{PropertyFlag::EditConst, "CPF_EditConst"},
		{PropertyFlag::InstancedReference, "CPF_InstancedReference"},
		{PropertyFlag::BlueprintCallable, "CPF_BlueprintCallable"},
		{PropertyFlag::BlueprintAssignable, "CPF_BlueprintAssignable"},
		{PropertyFlag::ExposeOnSpawn, "CPF_ExposeOnSpawn"},
	};

	inline constexpr FFlagName FunctionFlagNames[] = {
		{FunctionFlag::Final, "FUNC_Final"},
		{FunctionFlag::Native, "FUNC_Native"},
		{FunctionFlag::Event, "FUNC_Event"},
		{FunctionFlag::Public, "FUNC_Public"},
		{FunctionFlag::Private, "FUNC_Private"},
		{FunctionFlag::Protected, "FUNC_Protected"},
		{FunctionFlag::BlueprintCallable, "FUNC_BlueprintCallable"},
		{FunctionFlag::BlueprintEvent, "FUNC_BlueprintEvent"},
		{FunctionFlag::BlueprintPure, "FUNC_BlueprintPure"},
	};

	// "A | B | C" in table order, or NoneName when no flag is set.
	std::string FormatFlags(FFlags Flags, std::span<const FFlagName> Names, std::string_view NoneName);
}

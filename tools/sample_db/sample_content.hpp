// The sample database's tables and records, as data.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brelmo::tools::sample {

// Indexes on text compare without regard to case, as the game's engine did.
inline constexpr std::string_view kSchema = R"sql(
CREATE TABLE "Contratados" (
  "Codigo" INTEGER PRIMARY KEY,
  "Nome" VARCHAR(50) NOT NULL,
  "Posto" VARCHAR(30) NOT NULL,
  "Profissao" VARCHAR(30) NOT NULL,
  "Idade" SMALLINT,
  "Saude" SMALLINT NOT NULL CHECK ("Saude" BETWEEN 0 AND 100),
  "Stress" SMALLINT NOT NULL CHECK ("Stress" BETWEEN 0 AND 100),
  "Moral" SMALLINT,
  "Experiencia" SMALLINT,
  "Salario" INTEGER
);
CREATE INDEX "IndProf" ON "Contratados" ("Profissao" COLLATE NOCASE);
CREATE INDEX "IndNome" ON "Contratados" ("Nome" COLLATE NOCASE);

CREATE TABLE "Nave" (
  "Codigo" INTEGER PRIMARY KEY,
  "Modulo" VARCHAR(20) NOT NULL,
  "Descricao" VARCHAR(60),
  "Sector" VARCHAR(20),
  "Estado" SMALLINT NOT NULL CHECK ("Estado" BETWEEN 0 AND 100),
  "Activo" VARCHAR(1) NOT NULL CHECK ("Activo" IN ('S', 'N')),
  "Energia" SMALLINT
);
CREATE UNIQUE INDEX "IndPesquisa" ON "Nave" ("Modulo" COLLATE NOCASE);

CREATE TABLE "NaveStocks" (
  "Codigo" INTEGER PRIMARY KEY,
  "Nome" VARCHAR(20) NOT NULL,
  "Descricao" VARCHAR(60),
  "Unidade" VARCHAR(10),
  "Stock" SMALLINT NOT NULL CHECK ("Stock" BETWEEN 0 AND 100),
  "Consumo" SMALLINT
);
CREATE UNIQUE INDEX "IndStock" ON "NaveStocks" ("Nome" COLLATE NOCASE);
)sql";

// Filled by position, in the order of the Contratados columns after "Codigo". Five neighbours
// share one type, so swapped numbers still compile. Health and stress have to stay within 0 to 100
// or the table's CHECK rejects the row; the views point at literals, which live as long as the
// program.
struct CrewMember {
  std::string_view name, rank, profession;
  std::int16_t age, health, stress, morale, experience;
  std::int32_t salary;
};

// The first entry reads as age 47, health 62, stress 35, morale 70, experience 90 and salary 5200.
// The array takes its length from the list. SQLite's NOCASE folds only ASCII letters, so a search
// for "SEGURANÇA" would not match "Segurança".
inline constexpr std::array kCrew{
    CrewMember{"Afonso Brandão", "Comandante", "Piloto", 47, 62, 35, 70, 90, 5200},
    CrewMember{"Beatriz Carvalho", "Tenente", "Co-Piloto", 34, 71, 48, 65, 60, 3900},
    CrewMember{"Duarte Meireles", "Tenente", "Eng. Naval", 41, 55, 64, 50, 80, 4100},
    CrewMember{"Inês Sobral", "Alferes", "Eng. Sistemas", 29, 80, 22, 75, 45, 3600},
    CrewMember{"Gonçalo Pestana", "Alferes", "Cientista", 38, 44, 57, 60, 70, 3800},
    CrewMember{"Leonor Vasconcelos", "Tenente", "Medicina", 45, 67, 41, 72, 85, 4300},
    CrewMember{"Tomás Quintela", "Sargento", "Segurança", 32, 88, 15, 80, 50, 2900},
    CrewMember{"Rita Amaral", "Cabo", "Cozinheira", 27, 91, 12, 85, 30, 2400},
};

// The condition is bound to 0 to 100, and active to "S" or "N" in capitals, by the table's CHECKs.
// Names must differ by more than case: "cpu1" beside "CPU1" would break the unique index.
struct Module {
  std::string_view name, description, sector;
  std::int16_t condition;
  std::string_view active;
  std::int16_t power;
};

// Names are unaccented keys, while descriptions carry the accents. A key need not match its
// description's spelling: "ModRecriativo" stands beside "Módulo Recreativo", and the test fixture
// uses that same key. Every module starts as "N".
inline constexpr std::array kModules{
    Module{"CPU1", "Unidade Central de Processamento 1", "Ponte", 35, "N", 12},
    Module{"SV1", "Suporte de Vida 1", "Habitação", 48, "N", 20},
    Module{"CPU2", "Unidade Central de Processamento 2", "Ponte", 52, "N", 12},
    Module{"SV2", "Suporte de Vida 2", "Habitação", 27, "N", 20},
    Module{"CPU3", "Unidade Central de Processamento 3", "Engenharia", 61, "N", 12},
    Module{"IA", "Inteligência Artificial", "Ponte", 40, "N", 30},
    Module{"SRM", "Sistema de Reciclagem de Materiais", "Carga", 33, "N", 15},
    Module{"SV3", "Suporte de Vida 3", "Engenharia", 58, "N", 20},
    Module{"PS", "Propulsão Secundária", "Engenharia", 22, "N", 45},
    Module{"ModMedicina", "Módulo de Medicina", "Habitação", 46, "N", 18},
    Module{"ModTreino", "Módulo de Treino", "Habitação", 39, "N", 10},
    Module{"Laboratorio", "Laboratório", "Ciência", 55, "N", 25},
    Module{"ModRecriativo", "Módulo Recreativo", "Habitação", 30, "N", 8},
    Module{"MotorPrincipal", "Motor Principal", "Engenharia", 74, "N", 90},
};

// The level has to lie within 0 to 100 whatever the unit says, and the name must be unique without
// regard to case.
struct Stock {
  std::string_view name, description, unit;
  std::int16_t level, consumption;
};

// Level comes before consumption: "RAgua" has 18 and 3. Swapped, both would still pass the CHECK,
// so the order needs care.
inline constexpr std::array kStocks{
    Stock{"RAgua", "Reserva de Água", "kl", 18, 3},
    Stock{"ROxigenio", "Reserva de Oxigénio", "m3", 64, 2},
    Stock{"RAlimentos", "Reserva de Alimentos", "kg", 45, 4},
    Stock{"RCombustivel", "Reserva de Combustível", "t", 37, 5},
    Stock{"RPecas", "Peças Sobresselentes", "un", 52, 1},
};

}  // namespace brelmo::tools::sample

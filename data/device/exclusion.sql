-- The models whose buttons are ordered one by one let the dealer leave a button out of
-- the order, as the warning about blank buttons advises. The panels ordered whole have
-- nothing to leave out; the two-mode wall boxes and the two-page panel keep the caps of
-- the mode or page not shown out of the order themselves, which a dealer's choice would
-- undo at the next switch.
UPDATE "Dovizero Definitions" SET "CanExcludeAreas" = -1
WHERE "Panel_Name" IN (
  'KORVAN-1', 'KORVAN-1H', 'KORVAN-5', 'BEXOL-7', 'BEXOL-8', 'WEMBOR-1', 'PAPER-72', 'COMBO-100', 'COMBO-590',
  'BEXOL-1', 'BEXOL-2', 'BEXOL-3', 'BEXOL-4', 'BEXOL-5', 'BEXOL-6', 'HULVAN-1', 'OPPAL-1', 'HULVAN-9',
  'KIPPEL-6', 'KIPPEL-7', 'RADOVA-1', 'RADOVA-2', 'RADOVA-3', 'RADOVA-4', 'RADOVA-5', 'RADOVA-6', 'RADOVA-7',
  'TOBRIN-1', 'TOBRIN-2', 'LORVEX-5', 'LORVEX-1', 'JARVEL-1',
  'HULVAN-2', 'TARNEL-1', 'NISKEL-1', 'LUMOVA-6', 'HULVAN-7', 'QUAVIN-3',
  'DORNIX-25', 'DORNIX-26', 'DORNIX-7', 'DORNIX-8', 'DORNIX-9', 'DORNIX-10');

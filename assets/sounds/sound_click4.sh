# A tap on the island or on a card: a drop of slime on wood.
tone  0     0  0.06 480/1050 fade h 0.003 -0 0.05
tone  0.045 -9 0.05 760/1400 fade h 0.004 -0 0.04
notes 0     -4 115 'c' lowpass 4500 fade t 0 0.08 0.07
mix 0.12 -3

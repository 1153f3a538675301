# The ordinary button: a round plop. Kept low, because it plays at full gain.
tone  0 0  0.09 260/720 fade h 0.004 -0 0.07
notes 0 -6 115 'G' lowpass 3500 fade t 0 0.1 0.08
mix 0.14 -11
